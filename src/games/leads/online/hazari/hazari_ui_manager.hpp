#pragma once

#include "games/leads/hand/prize_panel.hpp"
#include "games/leads/online/hazari/hazari_leaderboard.hpp"
#include "games/leads/online/mp_ui_manager.hpp"

namespace orlimar::leads {

using GameWinningAmountManager = GameAmountPanel;

// The online Hazari screen: the fee, the running totals, and the leaderboard at the end.
class HazariMpUiManager : public Singleton<HazariMpUiManager, MpUiManager> {
 public:
  HazariMpUiManager(Node& node, const OnlineTable& table, HazariMpEventHelper& analytics);

  // Adds a lead's points.
  void SetPlayerScore(int playerIndex, int score);
  void ShowPlayerPerLeadWinningScoreAnim(int playerIndex, int score);
  const PerSeat<int>& GetAllPlayerScores() const { return playerTotalScores; }
  // `ranking` lists the view positions from first to last.
  void ShowFinalLeaderboard(const PerSeat<int>& scoreForUi, const std::vector<int>& ranking);

  // The dealer's mark is hidden until it is placed.
  void DealerStartPosition(int index);
  void NewDealerPosition(int index);

 private:
  void AddPrizePanel();
  Vec2 DealerPlace(int index) const;

  CoinPill& entryFee;
  Image& dealerIcon;
  HazariMpScoreboardUi& scoreboard;
  PerSeat<int> playerTotalScores{};
};

}  // namespace orlimar::leads
