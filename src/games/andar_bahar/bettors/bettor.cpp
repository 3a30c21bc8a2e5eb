/*
 * Keeps a seat's stakes through a round and settles them at the result. Bets add up per side until
 * the winner is known; then the payout is worked out at once, the stakes are cleared, and the chip
 * animations run on as a routine.
 */
#include "games/andar_bahar/bettors/bettor.hpp"

#include "games/andar_bahar/view/side_look.hpp"

namespace orlimar::andar_bahar {

void Bettor::PutDown(Bet bet, const Caption& who) {
  stakes[bet.side] += bet.amount;
  playerVisual.OnBid(bet.side, stakes[bet.side]);
  ui.SetGameNotification(
      Caption{"{} bet {} on {}", "{} {} বাজি ধরলেন {}-এ"}.With(who, bet.amount, kSideLooks[bet.side].Title()));
}

void Bettor::WinCheck(Side winner, std::function<void()> nextRoundStart) {
  // Payout is evaluated while the stakes are still there; the routine carries the amount, so the
  // reset on the next line cannot change it.
  StartRoutine(Settle(winner, Payout(stakes, winner), std::move(nextRoundStart)));
  RoundEndReset();
}

Routine Bettor::Win(Side winner, int totalWinningAmount) {
  return playerVisual.ShowWinningAnim(winner, totalWinningAmount);
}

Routine Bettor::Settle(Side winner, int totalWinningAmount, std::function<void()> nextRoundStart) {
  if (totalWinningAmount > 0) {
    co_await Win(winner, totalWinningAmount);
  } else {
    co_await Seconds(AndarBaharPlayerVisual::winningAnimTotalTime);
  }
  co_await playerVisual.ShowLosingAnim(winner);
  playerVisual.ResetEveryThingForNextRound();
  if (nextRoundStart) nextRoundStart();
}

}  // namespace orlimar::andar_bahar
