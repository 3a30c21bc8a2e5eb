#pragma once

#include "games/leads/hand/final_board.hpp"

namespace orlimar::leads {

// The end of a dressed Hazari match. Prize and experience are given exactly once: when the board has slid in, or when
// the player leaves before that.
class OfflineToOnlineLeaderboard : public Component {
 public:
  OfflineToOnlineLeaderboard(Node& node, const FinalBoard& board, int entryFee);

  // The board follows once the coins have had time to fly.
  void LoadScoreboard(const LeadSeats& seats, const PerSeat<int>& playerScores, int playerFinalPosition);

 private:
  void OnQuit() override { Settle(); }
  void OnDestroy() override { Settle(); }
  Routine Present(int position);
  void Settle();
  void GoBackToLobby();
  void PlayAgain();

  const FinalBoard board;
  const int entryFee;
  // The position that has yet to be paid for.
  std::optional<int> unsettled;
  bool leaving = false;
};

}  // namespace orlimar::leads
