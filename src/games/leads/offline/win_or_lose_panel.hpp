#pragma once

#include "games/leads/hand/lead_seats.hpp"
#include "games/leads/hand/result_board.hpp"

namespace orlimar::leads {

// The result of a plain Nine Card match: the seats in their order, with a crown for the winner.
class NinecardOfflineWinOrLosePanel : public ResultBoard {
 public:
  NinecardOfflineWinOrLosePanel(Node& parent, std::string name, LeadSeats playerVisuals);

  void SetScore(const PerSeat<int>& playerScores, int winnerIndex);
  // After a pause for the winner's sparkles.
  void ShowPanel();

 private:
  const LeadSeats playerVisuals;
  PerSeat<Handle<Image>> playerCrowns;
};

}  // namespace orlimar::leads
