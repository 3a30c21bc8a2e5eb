/*
 * Runs the Nine Card game on top of the classic skeleton, from stake to scoreboard.
 * OnGameInitialized collects the stake and only then shows the deal. After a lead,
 * NineCardRound::ShowResult has the UI present the winner and reports the round when that is done.
 * CalculateScore counts the leads won, celebrates a winner if there is one, and ShowScoreboard
 * hands the same scores to the UI, which ends the game.
 */
#include "games/leads/classic/nine_card/nine_card_match.hpp"

#include "account/xp/xp_system.hpp"
#include "base/log.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "kit/match/game_analytics.hpp"
#include "kit/match/game_manager.hpp"
#include "services/analytics/custom_event_sys.hpp"

namespace orlimar::leads {
namespace {

constexpr float kBulbDelay = 2;
constexpr int kGamesPerAdvert = 4;
constexpr float kAdvertDelay = 4;
constexpr int kIdLimit = 1'000'000;

}  // namespace

void NineCardRound::ShowResult(const LeadResult& result) {
  // ReportRound waits for the UI to finish with the lead; the match does not move on before that.
  ui.ShowWinnerOfCurrentRound(result, Guard([this] { ReportRound(); }));
  // Runs on its own timer beside the presentation. `result` is captured by value, as the reference
  // may be gone in two seconds.
  After(kBulbDelay, [this, result] { ui.BulbController.UpdateBulb(result.winner); });
  LeaveCrumb(*this, "Ninecard Round End");
}

NineCardGame::NineCardGame(Node& node, NineCardUiManager& ui, Round& round) : Singleton(node, ui.table, round), ui(ui) {
  RenewId();
}

void NineCardGame::RenewId() { uniqueId = GetRandom().Range(1, kIdLimit); }

void NineCardGame::OnGameInitialized() {
  Game::OnGameInitialized();
  LeaveCrumb(*this, "NineCard game initialized");
  ui.BulbController.ClearAll();
  // The deal hangs on the callback, so it stays away when no stake is settled.
  ui.chips.BringChipsToTable(Guard([this] { ShowDeal(); }));
  LeaveCrumb(*this, "Game initialization complete");
}

std::map<int, int> NineCardGame::CalculateScore(const std::vector<RoundData>& allRoundDatas) {
  RenewId();
  LogDebug("Calculate Score!");
  // Seats without a lead need their zero too: `at` throws on a missing key. Leads won by 0, 2 and
  // 0 give {0: 2, 1: 0, 2: 1}.
  std::map<int, int> playerScoreTab{{0, 0}, {1, 0}, {2, 0}};
  for (const RoundData& lead : allRoundDatas) ++playerScoreTab.at(lead.winnerPlayerIndex);
  const std::optional<int> winner = NineCardWinner(BySeat(playerScoreTab));
  // A draw has no winner and skips all of Celebrate, the event with the dealt cards included.
  if (winner) Celebrate(*winner);
  LogDebug("Winner Index {}", winner.value_or(-1));
  // Drawn games count towards the advert as well.
  CountDeal(kGamesPerAdvert, kAdvertDelay);
  return playerScoreTab;
}

void NineCardGame::Celebrate(int winner) {
  LeaveCrumb(*this, "WinningParticleEffects NineCard Start");
  ui.scoreCard.MarkWinner(winner);
  LeaveCrumb(*this, "WinningParticleEffects NineCard End");
  SendingDistributedCardEvent();
  if (winner == kOwnSeat) PlayTableSound(TableSound::MATCH_WIN);
  CustomEventSys::XpEvent(XP_System::Instance()->XP_Point, false);
}

void NineCardGame::SendingDistributedCardEvent() {
  RenewId();
  CustomEventSys::DistributedCardEvent(GameManager::Instance()->AnalyticsPrefix + AnalyticsEventNames::DISTRIBUTED_CARD,
                                       uniqueId, table.cards.playersCardsInTextAtStart,
                                       table.cards.playerCardsIntextAtEnd, false);
}

void NineCardGame::ShowScoreboard(Callback callback) {
  ui.EndCurrentGame(BySeat(currentGameData.scoreOfAllPlayers), std::move(callback));
}

}  // namespace orlimar::leads
