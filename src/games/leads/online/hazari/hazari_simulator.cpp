/*
 * Turns each replayed lead into points for its winner, reports the running totals when a deal's
 * replay closes, and passes the match's final totals to the leaderboard. Final totals arrive by
 * seat number and leave by view position.
 */
#include "games/leads/online/hazari/hazari_simulator.hpp"

#include "rules/leads/judging.hpp"
#include "rules/leads/standings.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::leads {
namespace {

constexpr float kTimeOutToastSeconds = 3;

// The winner takes the points of all the groups played in the lead, its own included.
int CalculatePerLeadScore(const LeadRecord& lead) {
  int points = 0;
  for (const SeatCards& played : lead.PlayedCards) points += GetScoreFromCardList(played.cards);
  return points;
}

}  // namespace

void HazariSimulator::ScoreLead(const LeadRecord& lead, int /*leadIndex*/, int winner) {
  const int points = CalculatePerLeadScore(lead);
  screen.SetPlayerScore(winner, points);
  screen.ShowPlayerPerLeadWinningScoreAnim(winner, points);
}

Routine HazariSimulator::CloseReplay(GameRecord /*gameData*/) {
  analytics.RoundEndEvent(screen.GetAllPlayerScores());
  co_return;
}

// Ranked by seat number first, so that every device settles a tie alike.
void HazariSimulator::FinalScore(const PerSeat<int>& totals) {
  std::vector<int> ranking = RankSeats(totals);
  // Replaces each seat number by its view position in place, so the order of rank stays as it was.
  for (int& seat : ranking) seat = pool.GlobalToLocalPos(seat);
  screen.ShowFinalLeaderboard(pool.ByViewPosition(totals), ranking);
}

void HazariSimulator::TimeOut() {
  ShowToast(Caption{"Game session timeout, going back to lobby!", "খেলার সময় শেষ, লবিতে ফিরে যাচ্ছি!"});
  After(kTimeOutToastSeconds, GoBackToLobby);
}

}  // namespace orlimar::leads
