/*
 * Turns the step that comes back with each move into the next event of the hand: asking a seat,
 * passing the turn, or raising the signal for a closed street or a last seat.
 */
#include "games/poker/poker_round.hpp"

#include "games/poker/poker_player.hpp"

namespace orlimar::poker {
namespace {

constexpr float kPauseBetweenSeats = 0.7f;

}  // namespace

PokerPlayer& PokerRound::User(int seat) const { return static_cast<PokerPlayer&>(*players.at(seat)); }

void PokerRound::ProceedAfter(const Move& move) {
  // A fold passes the turn without the 0.7 s pause and closes a street without clearing the
  // badges; its other steps go the usual way.
  if (move.action == PlayerActions::FOLD) {
    if (move.next == Step::kPassTurn) return PassTurn();
    if (move.next == Step::kCloseStreet) return streetClosed.Raise();
  }
  Follow(move.next);
}

void PokerRound::Follow(Step step) {
  switch (step) {
    case Step::kAskSeat:
      return User(betting.CurrentHandIndex()).ProcessPlayerActions(betting.Options());
    case Step::kPassTurn:
      return ProceedToNextPlayer();
    case Step::kCloseStreet:
      return MoveToNextState();
    case Step::kLastSeatStanding:
      return oneSeatLeft.Raise();
  }
}

void PokerRound::ProceedToNextPlayer() {
  After(kPauseBetweenSeats, [this] { PassTurn(); });
}

void PokerRound::PassTurn() {
  betting.NextPlayer();
  ProcessPlayerAction();
}

void PokerRound::MoveToNextState() {
  for (int seat = 0; seat < kSeatCount; ++seat) User(seat).visual.ResetStatus();
  streetClosed.Raise();
}

}  // namespace orlimar::poker
