/*
 * Runs the Hazari side of a match: it sends each judged lead through the table's display, adds up
 * the points of a deal and decides whether another deal follows. A lead's points are booked in a
 * callback after its winner has been shown. The totals pass from deal to deal through the stored
 * game data, which a new deal reads when it starts and the controller reads to end the match and
 * log its outcome.
 */
#include "games/leads/classic/hazari/hazari_match.hpp"

#include <fmt/ranges.h>

#include "base/guid.hpp"
#include "base/log.hpp"
#include "kit/match/game_analytics.hpp"
#include "kit/match/game_manager.hpp"
#include "kit/seats/profile_loader.hpp"
#include "rules/leads/classic_rules.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr int kDealsPerAdvert = 3;
constexpr float kAdvertDelay = 2;

// Practice means a Hazari profile with no entry cost. The profile is read at each call.
bool IsPractice() { return CurrentProfile().gameType == GameType::HAZARI && CurrentProfile().entryCost == 0; }

}  // namespace

void HazariRound::onAllHandCompleted() {
  LeaveCrumb(*this, "Hazari Round Complete");
  ClassicRound::onAllHandCompleted();
}

LeadResult HazariRound::Judge() const {
  LeaveCrumb(*this, "Hazari round getting winner index start");
  const LeadResult result = ClassicRound::Judge();
  LeaveCrumb(*this, "Hazari round getting winner index end");
  return result;
}

void HazariRound::ShowResult(const LeadResult& result) {
  // The points are booked in the callback, after the lead's cards have gone, so the seat's figure
  // does not change before the player has seen who won.
  ui.ShowWinnerOfCurrentRound(result, Guard([this, result] {
                                ProfileLoader::Instance()->AddToScore(result.winner, result.score);
                                ReportRound();
                                ui.scores.UpdateScore(result.winner, result.score);
                                LogDebug("Winner Index : {}", result.winner);
                                LogDebug("Score : {}", result.score);
                              }));
}

HazariGame::HazariGame(Node& node, HazariUiManager& ui, Round& round)
    : Singleton(node, ui.table, round),
      uniqueMatchId(NewGuid()),
      gameType(IsPractice() ? "Practice" : "NotPractice"),
      ui(ui) {}

void HazariGame::OnGameInitialized() {
  Game::OnGameInitialized();
  LeaveCrumb(*this, "Hazari game initialized Start");
  // A new deal goes on from the totals of the last one. In the first deal nothing is stored, and
  // the four zeros of the field's initialiser stand.
  if (!PreviousGameData().empty()) playerScoreTab = PreviousGameData().back().scoreOfAllPlayers;
  ShowDeal();
  LeaveCrumb(*this, "Hazari game initialized End");
}

void HazariGame::OnPlayPressed() {
  LeaveCrumb(*this, "Checking Hazari player ready state start");
  LeaveCrumb(*this, "Checking hazari player ready state : ready state fasle");
  ClassicGame::OnPlayPressed();
}

// The points of all cards played in a lead go to the seat that won it. If seat 2 stands at 300 and
// wins leads worth 100 and 60, it ends at 460. The totals are changed in place, so a second call
// with the same leads would count them twice.
std::map<int, int> HazariGame::CalculateScore(const std::vector<RoundData>& allRoundDatas) {
  LeaveCrumb(*this, "Calculating Hazari game score start");
  for (const RoundData& lead : allRoundDatas) {
    int points = 0;
    for (const auto& [seat, group] : lead.playedCards) points += GetScoreFromCardList(group);
    // A winner with no entry in the map makes at() throw.
    playerScoreTab.at(lead.winnerPlayerIndex) += points;
    LogDebug("Score : {}", points);
  }
  // With no earlier deal stored this is the first one, and only its data receives the names.
  if (PreviousGameData().empty()) SaveNames();
  LeaveCrumb(*this, "Calculating Hazari game score end");
  return playerScoreTab;
}

void HazariGame::SaveNames() {
  LeaveCrumb(*this, "Saving Ai Player Name Start");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    currentGameData.nameOfAllPlayers[seat] = seat == kOwnSeat ? "" : ProfileLoader::Instance()->GetNameByIndex(seat);
  }
  LogDebug("Image And Name Saved");
  LeaveCrumb(*this, "Saving Ai Player Name Done");
}

void HazariGame::ShowScoreboard(Callback callback) {
  ui.ShowScoreCardAfterAllRound(BySeat(playerScoreTab), std::move(callback));
  // Each third deal counted brings an advert, two seconds later.
  CountDeal(kDealsPerAdvert, kAdvertDelay);
}

bool HazariGameController::ProceedToNextGame() {
  LeaveCrumb(*this, "Hazari proceed to next game start");
  // At least one deal must be stored by now, since back() on an empty list is undefined.
  const std::vector<int> totals = BySeat(gameDatas.back().scoreOfAllPlayers);
  LogDebug("Totals : {}", fmt::join(totals, ", "));
  const bool over = IsHazariMatchOver(totals);
  LeaveCrumb(*this, over ? "Can't proceed to next game because game end" : "Hazari proceed to next game end");
  return !over;
}

void HazariGameController::FinalScoreCalculation() {
  LeaveCrumb(*this, "Hazari final score calculation start");
  LogResultToFirebase(HasWonHazari(BySeat(gameDatas.back().scoreOfAllPlayers), kOwnSeat),
                      static_cast<int>(gameDatas.size()));
  LeaveCrumb(*this, "Hazari final score calculation end");
}

void HazariGameController::LogResultToFirebase(bool hasWon, int gameDataCount) {
  using namespace AnalyticsEventNames;
  // Chooses between the paid and the practice event name and puts the game's prefix in front. The
  // count sent is of deals, not leads.
  const auto send = [gameDataCount](const char* paid, const char* practice) {
    LogEvent(GameManager::Instance()->AnalyticsPrefix + (IsPractice() ? practice : paid), "round_count", gameDataCount);
  };
  hasWon ? send(MATCH_WIN, PRACTICE_MATCH_WIN) : send(MATCH_LOSE, PRACTICE_MATCH_LOSE);
  if (hasWon && IsPractice()) LogError("Hazari Game won");
  // Follows the win or lose event in both cases, so one call sends two events.
  send(MATCH_SCORE, PRACTICE_MATCH_SCORE);
}

}  // namespace orlimar::leads
