/*
 * Runs Nine Card's matches one after another: a countdown, the fee signal, one deal, a result, and
 * round again. CloseDeal shows the win or the draw. The next countdown begins by itself at a
 * dressed table or after a draw, while a win at a plain table waits for the panel's play-again
 * button. IsMatchDraw, set by ShowWinner, decides whether the next countdown lengthens or clears
 * the run of draws.
 */
#include "games/leads/offline/nine_card_scoreboard.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/judging.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseAfterResult = 0.5f;

}  // namespace

NinecardOfflineScoreboard::NinecardOfflineScoreboard(Node& node, const OfflineTable& table, OfflineGame& game)
    : OfflineScoreboard(node, table, game),
      drawBanner(AddMatchDrawPanel(node)),
      countdown(AddMatchCountdown(node)),
      panel(node.AddChild<NinecardOfflineWinOrLosePanel>("result_panel", Filling(), table.seats)) {
  for (int seat = 0; seat < kSeatCount; ++seat) bulbs[seat] = AddBulbRow(*table.seats[seat], kNineCard.LeadCount());
  // Has to be set before InitAllPlayers runs, as that hands the gate to the person's seat, which
  // keeps its own copy.
  game.playerPool.dealInGate = [this](std::function<void()> dealIn) { FirstMatchStart(std::move(dealIn)); };
  panel.homeButton.OnClick(*this, [] { SceneLoader::Instance()->LoadMainMenu(); });
  panel.playAgainButton.OnClick(*this, [this] { StartAnotherMatch(); });
}

void NinecardOfflineScoreboard::FirstMatchStart(std::function<void()> dealIn) {
  // The exchange yields false only at the first call, which counts down. Later deals come from
  // CountDownToNextMatch, which has already counted, so they go straight in.
  if (std::exchange(firstMatchStart, true)) return dealIn();
  StartRoutine(CountDownToFirstMatch(std::move(dealIn)));
}

// As before every later match, the fee is taken once the countdown has run, so that leaving during it costs nothing.
Routine NinecardOfflineScoreboard::CountDownToFirstMatch(std::function<void()> dealIn) {
  co_await countdown.Count(Caption{"Match Start In ", "ম্যাচ শুরু হতে বাকি "}, false);
  feeDue.Raise(0);
  dealIn();
}

void NinecardOfflineScoreboard::SetPlayerScoreInGameUi(int seat, int lead) {
  for (int other = 0; other < kSeatCount; ++other) bulbs[other]->BulbOnOff(lead, other == seat);
}

void NinecardOfflineScoreboard::ResetScoreInUi() {
  for (const auto& row : bulbs) row->BulbReset();
}

Routine NinecardOfflineScoreboard::CloseDeal(int /*lastWinner*/, bool isAdvertDue) {
  ShowWinner();
  co_await Seconds(kPauseAfterResult);
  if (isAdvertDue) AdManager::Instance()->ShowInterstitialAdForced();
  if (table.isDressed) NextMatchStart();
}

void NinecardOfflineScoreboard::ShowWinner() {
  const std::optional<int> winner = NineCardWinner(playerScores);
  IsMatchDraw = !winner;
  if (winner) {
    MatchWinAnim(*winner);
  } else {
    StartRoutine(MatchDrawAnim());
  }
}

void NinecardOfflineScoreboard::MatchWinAnim(int winner) {
  if (winner == kOwnSeat) PlayTableSound(TableSound::MATCH_WIN);
  table.seats[winner]->sparkles.Play();
  table.seats[winner]->SetGlowing(true);
  matchWon.Raise(winner);
  if (table.isDressed) return;
  panel.SetScore(playerScores, winner);
  panel.ShowPanel();
}

Routine NinecardOfflineScoreboard::MatchDrawAnim() {
  co_await drawBanner.MatchDrawAnim();
  if (!table.isDressed) NextMatchStart();
}

void NinecardOfflineScoreboard::StartAnotherMatch() {
  panel.HidePanel();
  NextMatchStart();
}

void NinecardOfflineScoreboard::NextMatchStart() {
  // The countdown is a routine of its own, so CloseDeal can return and the match loop can finish
  // before the next deal goes out.
  if (!nextMatch.IsRunning()) nextMatch = StartRoutine(CountDownToNextMatch());
}

Routine NinecardOfflineScoreboard::CountDownToNextMatch() {
  // SetPlayerScore only adds, so totals left standing here would count towards the next match.
  playerScores = {};
  ResetScoreInUi();
  // Two draws and then a win give 1, 2 and 0; feeDue passes the number on once the countdown has
  // run.
  matchDrawCounter = IsMatchDraw ? matchDrawCounter + 1 : 0;
  co_await countdown.Count(NextMatchPrefix(), IsMatchDraw);
  for (const auto& seat : table.seats) seat->SetGlowing(false);
  feeDue.Raise(matchDrawCounter);
  game.StartOfNextRound();
}

}  // namespace orlimar::leads
