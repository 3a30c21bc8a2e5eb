/*
 * Runs one deal as a coroutine: each lead is played seat by seat, judged, shown and taken away,
 * and then the scoreboard closes the deal. winnerPlayerIndex ties the steps together: the winner
 * of a lead starts the next one, and the last winner is handed to CloseDeal and leads the
 * following deal.
 */
#include "games/leads/offline/match_loop.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeLeads = 1;
constexpr float kPlayHandTime = 0.7f;
constexpr float kWinnerShownSeconds = 1.75f;
// Longer than a take-away, so that no hand still has played cards when its next group is due.
constexpr float kPauseAfterLead = 1;
constexpr float kPauseAfterDeal = 0.5f;

}  // namespace

MatchLoop::MatchLoop(Node& node, const OfflineTable& table, OfflineScoreboard& scoreboard)
    : Component(node), table(table), scoreboard(scoreboard), autoDeal(node.AddChild<AutoDeal>("pace", Filling())) {
  autoDeal.OfferToggle(!table.isDressed);
  if (!table.isDressed) table.playerHand.playPressed.Connect(*this, [this] { StartPlay(); });
}

// The routine counts as running until CloseDeal has finished, so a call during the closing pauses
// is ignored too.
void MatchLoop::StartPlay() {
  if (!playing.IsRunning()) playing = StartRoutine(PlayCard());
}

Routine MatchLoop::PlayCard() {
  autoDeal.OfferToggle(false);
  ++roundCount;
  co_await Seconds(kPauseBeforeLeads);
  for (int lead = 0; lead < table.description.rules.LeadCount(); ++lead) co_await PlayLead(lead);
  co_await Seconds(kPauseAfterDeal);
  co_await scoreboard.CloseDeal(winnerPlayerIndex, IsAdvertDue());
  autoDeal.OfferToggle(!table.isDressed);
}

Routine MatchLoop::PlayLead(int lead) {
  const std::vector<int> playingOrder = PlayingOrder(winnerPlayerIndex, kSeatCount);
  for (const int seat : playingOrder) {
    table.hands[seat]->PlayGroup(lead);
    co_await Seconds(kPlayHandTime);
  }
  // Gives the last group an extra wait: at 0.7 seconds a group, four seats take 2.8 seconds, and
  // the lead is judged at 3.5.
  co_await Seconds(kPlayHandTime);

  const LeadResult result = JudgePlayedGroups(playingOrder);
  winnerPlayerIndex = result.winner;
  scoreboard.SetPlayerScore(result.winner, result.score);
  ShowWinner(result, lead);
  if (autoDeal.IsOn()) {
    co_await Seconds(kWinnerShownSeconds);
  } else {
    co_await autoDeal.WaitForDeal();
  }

  // The callback reads winnerPlayerIndex when it runs, not now. That is still this lead's winner,
  // because kPauseAfterLead outlasts the take-away and the index changes only at the next judging.
  TakeAwayCards(table.hands, result.winner,
                Guard([this, lead] { scoreboard.SetPlayerScoreInGameUi(winnerPlayerIndex, lead); }));
  table.display.ClearLead();
  co_await Seconds(kPauseAfterLead);
}

LeadResult MatchLoop::JudgePlayedGroups(const std::vector<int>& playingOrder) const {
  std::vector<PlayedGroup> groups;
  for (const int seat : playingOrder) groups.push_back({seat, table.hands[seat]->ReturnPlayedCards()});
  return JudgeLead(table.description.rules, groups, TieRule::kLaterSeat);
}

void MatchLoop::ShowWinner(const LeadResult& result, int lead) {
  table.display.ShowWinningIndicator(result.winner);
  table.display.ShowGlow(result.winner, table.description.rules.GroupSize(lead));
  table.display.PlayerPerHandWinningComboTextFadeInAnim(result.winner, result.comboName);
}

// roundCount goes up as a deal begins, so the first deal counts as 1: with 3 deals per advert, the
// third, sixth and ninth are due. dealsPerAdvert must not be 0.
bool MatchLoop::IsAdvertDue() const {
  return !table.isDressed && !table.isFirstLaunch && roundCount % table.description.dealsPerAdvert == 0;
}

}  // namespace orlimar::leads
