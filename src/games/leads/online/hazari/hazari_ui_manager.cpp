#include "games/leads/online/hazari/hazari_ui_manager.hpp"

#include "games/leads/hand/table_coins.hpp"
#include "rules/leads/judging.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr int kTopSeat = 2;
constexpr float kPointsRise = 150;
// Where a lead's points start, so that all the way up they stay over the table, nearer their seat than any other, and
// clear of every seat and of the piles where won leads go: the player's rise from above its row between its pile and
// its played group, a side seat's over its stack between its seat and its pile, and the top seat's sink below its name.
constexpr PerSeat<Vec2> kPointsStart{{{-156, -172}, {360, 70}, {0, 135}, {-360, 70}}};
constexpr float kPointsSeconds = 1;
constexpr float kDealerMoveSeconds = 1;

std::string TotalText(int total) { return fmt::format("{}/{}", total, HAZAR_VALUE); }

}  // namespace

HazariMpUiManager::HazariMpUiManager(Node& node, const OnlineTable& table, HazariMpEventHelper& analytics)
    : Singleton(node, table),
      entryFee(AddPlayerCoins(table.seats)),
      dealerIcon(Hidden(AddImage(node, "dealer_icon", At(DealerPlace(kOwnSeat), {32, 32}), "dealer_button"))),
      scoreboard(node.AddComponent<HazariMpScoreboardUi>(table, entryFee, analytics)) {
  entryFee.SetAmount(table.description.Cost());
  for (const auto& seat : table.seats) seat->amountText.SetText(TotalText(0));
  AddPrizePanel();
}

void HazariMpUiManager::AddPrizePanel() {
  auto& prizes = node.AddComponent<GameWinningAmountManager>(table.description.Cost());
  // It charges the fee when it starts.
  prizes.SetEnabled(!IsClosing());
  WithClick(table.menu.corners.AddBesideBack("prizes", "icons/trophy")).OnClick(prizes, [&prizes] {
    prizes.ShowGameInfoPanel();
  });
  table.menu.CloseOnBack([&prizes] {
    if (!prizes.IsShown()) return false;
    prizes.HideGameInfoPanel();
    return true;
  });
}

void HazariMpUiManager::SetPlayerScore(int playerIndex, int score) {
  playerTotalScores.at(playerIndex) += score;
  table.seats[playerIndex]->BumpAmount(TotalText(playerTotalScores[playerIndex]));
}

void HazariMpUiManager::ShowPlayerPerLeadWinningScoreAnim(int playerIndex, int score) {
  const float rise = playerIndex == kTopSeat ? -kPointsRise : kPointsRise;
  table.display.FloatPointsFrom(kPointsStart.at(playerIndex), score, rise, kPointsSeconds);
}

void HazariMpUiManager::ShowFinalLeaderboard(const PerSeat<int>& scoreForUi, const std::vector<int>& ranking) {
  playerTotalScores = scoreForUi;
  // Nobody sorts any more.
  for (const auto& seat : table.seats) seat->badge.Hide();
  scoreboard.GameEnd(scoreForUi, ranking);
}

Vec2 HazariMpUiManager::DealerPlace(int index) const {
  const SeatView& seat = *table.seats.at(index);
  return seat.Position() + seat.dealerMark.Position();
}

void HazariMpUiManager::DealerStartPosition(int index) {
  dealerIcon.SetActive(true);
  dealerIcon.SetPosition(DealerPlace(index));
}

void HazariMpUiManager::NewDealerPosition(int index) { MoveTo(dealerIcon, DealerPlace(index), kDealerMoveSeconds); }

}  // namespace orlimar::leads
