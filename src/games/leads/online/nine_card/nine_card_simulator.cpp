/*
 * Lights a bulb for each replayed lead's winner, then closes the match by reporting the leads won,
 * showing the result and starting the next countdown.
 */
#include "games/leads/online/nine_card/nine_card_simulator.hpp"

#include "rules/leads/judging.hpp"

namespace orlimar::leads {
namespace {

// As long as the countdown to the next match.
constexpr float kResultShownSeconds = 4;

}  // namespace

void NinecardSimulator::ScoreLead(const LeadRecord& /*lead*/, int leadIndex, int winner) {
  screen.SetWinnerPlayerBulbOn(winner, leadIndex);
}

Routine NinecardSimulator::CloseReplay(GameRecord gameData) {
  PerSeat<int> leadsWon{};
  for (const SeatScore& entry : gameData.ScoreOfAllPlayers) leadsWon[pool.GlobalToLocalPos(entry.seat)] = entry.score;
  analytics.MatchCompleteEvent(leadsWon);
  screen.ShowWinner(NineCardWinner(leadsWon));
  // Has to follow ShowWinner, which updates the count of draws that decides whether the match id
  // is renewed.
  screen.NextMatchStart();
  co_await Seconds(kResultShownSeconds);
}

}  // namespace orlimar::leads
