#pragma once

#include "engine/ui/particles.hpp"
#include "games/leads/hand/final_board.hpp"
#include "games/leads/online/hazari/hazari_events.hpp"
#include "games/leads/online/online_table.hpp"
#include "kit/table/coin_pill.hpp"
#include "rules/leads/standings.hpp"

namespace orlimar::leads {

// Ends an online Hazari match. Prize, experience and counters are settled at once; the coins that fly and the board
// only show them, so leaving early loses nothing.
class HazariMpScoreboardUi : public Component {
 public:
  // The landing coins raise `gameCost`.
  HazariMpScoreboardUi(Node& node, const OnlineTable& table, CoinPill& gameCost, HazariMpEventHelper& analytics);

  // The totals go by view position, and `ranking` lists those from first to last.
  void GameEnd(const PerSeat<int>& scoreForUi, const std::vector<int>& ranking);

 private:
  bool PlayerWin() const { return position != kNoPrizePosition; }
  int GetWinningAmount() const;
  void Settle();
  void Celebrate();
  Routine ShowFinalLeaderboard(PerSeat<int> totals, std::vector<int> ranking);
  Routine ScoreboradAnim();
  void GoBackToLobby();
  void PlayAgain();

  const LeadSeats seats;
  const int entryFee;
  CoinPill& gameCost;
  HazariMpEventHelper& analytics;
  const FinalBoard board;
  Particles& playerWinningParticle;
  int position = kNoPrizePosition;
  bool lobbyButtonPressed = false;
};

}  // namespace orlimar::leads
