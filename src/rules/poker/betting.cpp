/*
 * Keeps the turn, stacks and stakes of a poker hand and tells the caller what comes next. After
 * StartHand, ProcessPlayerAction says what the seat in turn needs, and the Step in a move's result
 * says whether to pass the turn, close the street or end the hand. A street closes at
 * lastHandToCallIndex, which a raise moves to the raiser; MoveToNextState then opens the next
 * street. Moves pay through Bet, which keeps stack, street stake and pots in step.
 */
#include "rules/poker/betting.hpp"

#include <algorithm>
#include <stdexcept>

namespace orlimar::poker {

void Betting::SetChips(int seat, int chips) {
  if (chips < 0) throw std::invalid_argument("a stack cannot be negative");
  seats.at(seat).playerChips = chips;
}

int Betting::SeatsWithChips() const {
  return static_cast<int>(std::ranges::count_if(seats, [](const Seat& seat) { return seat.playerChips > 0; }));
}

std::vector<Blind> Betting::StartHand() {
  // With one seat it would post both blinds against itself, and with none the blinds would have no seat to find.
  if (SeatsWithChips() < 2) throw std::logic_error("a hand needs two seats with chips");
  // Has to come before the blinds are placed, because GetNextPlayer and GetPreviousPlayer go by
  // isPlayingThisRound.
  for (Seat& seat : seats) seat = {.playerChips = seat.playerChips, .isPlayingThisRound = seat.playerChips > 0};
  pots = {};
  // The first hand is dealt from seat 0. After it the big blind goes on to the next seat that plays, past those that
  // sit out, so that no seat posts it twice running; the small blind is the seat that plays before it, the button the
  // one before that.
  const int bigBlind =
      lastBigBlindIndex < 0 ? GetNextPlayer(GetNextPlayer(kOwnSeat)) : GetNextPlayer(lastBigBlindIndex);
  // When seats 0 to 3 all play, the first hand has its button at 0, small blind at 1 and big blind
  // at 2, and seat 3 opens. The next hand's big blind is 3.
  const int smallBlind = GetPreviousPlayer(bigBlind);
  lastBigBlindIndex = bigBlind;
  lastDealerIndex = nextHandDealerIndex = GetPreviousPlayer(smallBlind);
  currentHandIndex = GetNextPlayer(bigBlind);
  // As isRaised starts false, an unraised big blind with chips left still gets its turn, and its
  // check closes the street.
  lastHandToCallIndex = bigBlind;
  chipsToCall = kBigBetAmount;
  isRaised = false;
  currentGameState = PlayerGameState::PREFLOP;

  std::vector<Blind> blinds;
  for (const auto& [seat, amount] : {std::pair{smallBlind, kSmallBetAmount}, {bigBlind, kBigBetAmount}}) {
    if (const int paid = Bet(seat, amount); paid > 0) blinds.push_back({seat, paid, paid < amount});
  }
  return blinds;
}

Step Betting::ProcessPlayerAction() const {
  if (GetActivePlayer() <= 1) return Step::kLastSeatStanding;
  const bool closes = currentHandIndex == lastHandToCallIndex;
  // A seat without chips is not asked, but if it is the closing seat the street must still end
  // here.
  if (Chips(currentHandIndex) == 0) return closes ? Step::kCloseStreet : Step::kPassTurn;
  // The turn has come back to the last raiser, who is not asked again.
  if (closes && isRaised) return Step::kCloseStreet;
  // Were it asked, it could fold and leave a pot to seats that never matched it.
  if (!IsBettingPossible() && HasMatchedEverySeat(currentHandIndex)) return Step::kCloseStreet;
  return Step::kAskSeat;
}

TurnOptions Betting::Options() const {
  return OptionsFor({.street = currentGameState,
                     .isRaised = isRaised,
                     .betLevel = chipsToCall,
                     .chipsToCall = ToCall(currentHandIndex),
                     .stack = Chips(currentHandIndex),
                     .maxBet = GetMaxBetValue()});
}

Move Betting::Check() {
  if (ToCall(currentHandIndex) > 0) throw std::logic_error("a seat with something to call cannot check");
  return {.action = PlayerActions::CHECK,
          .next = currentHandIndex == lastHandToCallIndex ? Step::kCloseStreet : Step::kPassTurn};
}

Move Betting::Fold() {
  seats[currentHandIndex].isPlayingThisRound = false;
  pots.MarkFolded(currentHandIndex);
  return {.action = PlayerActions::FOLD, .next = CalculateAfterA_Fold()};
}

// Runs after the seat is marked as out, so CurrentHandPlayers leaves it out. If the button folds,
// the role goes to the nearest playing seat before it: of four seats, when 3 folds with 0, 1 and 2
// still in, the list is 0 1 2 and its back is 2. Some other seat must still be playing, or the
// list is empty.
Step Betting::CalculateAfterA_Fold() {
  // A street must never be left to close at a seat that has folded.
  if (currentHandIndex == nextHandDealerIndex) nextHandDealerIndex = CurrentHandPlayers().back();
  if (GetActivePlayer() <= 1) return Step::kLastSeatStanding;
  return currentHandIndex == lastHandToCallIndex ? Step::kCloseStreet : Step::kPassTurn;
}

Move Betting::Call() {
  const int amount = ToCall(currentHandIndex);
  return {PlayerActions::CALL, amount, Bet(currentHandIndex, amount), AfterMatching()};
}

Move Betting::Raise(int amount) {
  if (amount < 0) throw std::invalid_argument("a raise cannot be negative");
  // With 300 chips and 100 to call, a raise of 250 exceeds the 200 left and becomes an all-in.
  if (amount > Chips(currentHandIndex) - ToCall(currentHandIndex)) return AllIn();
  // The level goes up first, so that ToCall then covers the call and the raise in one payment.
  SetVariablesForRaise(amount);
  return {PlayerActions::RAISE, amount, Bet(currentHandIndex, ToCall(currentHandIndex))};
}

Move Betting::AllIn() {
  const int stack = Chips(currentHandIndex);
  // Worked out before Bet empties the stack. With 100 to call, 300 chips raise the level by 200,
  // while 80 chips give -20 and leave it alone.
  const int above = stack - ToCall(currentHandIndex);
  const Step next = above > 0 ? Step::kPassTurn : AfterMatching();
  if (above > 0) SetVariablesForRaise(above);
  return {PlayerActions::ALLIN, stack, Bet(currentHandIndex, stack), next};
}

void Betting::SetVariablesForRaise(int raiseValue) {
  isRaised = true;
  lastHandToCallIndex = currentHandIndex;
  chipsToCall += raiseValue;
}

int Betting::Bet(int seat, int amount) {
  const int paid = std::min(amount, Chips(seat));
  seats[seat].playerChips -= paid;
  seats[seat].chipsInPotForCurrentState += paid;
  pots.AddAmountToPot(seat, paid);
  return paid;
}

void Betting::MoveToNextState() {
  if (currentGameState == PlayerGameState::SHOWDOWN) throw std::logic_error("no street follows the showdown");
  for (Seat& seat : seats) seat.chipsInPotForCurrentState = 0;
  if (AllInPlayerCount() > 0) pots.MarkAllIn();
  pots.CheckForSidePot(CurrentHandPlayers());
  // Relies on the enumerators following the order of the streets, with SHOWDOWN last.
  currentGameState = static_cast<PlayerGameState>(static_cast<int>(currentGameState) + 1);
  lastHandToCallIndex = nextHandDealerIndex;
  currentHandIndex = GetNextPlayer(nextHandDealerIndex);
  chipsToCall = 0;
  isRaised = false;
}

std::vector<int> Betting::CurrentHandPlayers() const {
  std::vector<int> playing;
  for (int step = 0; step < kSeatCount; ++step) {
    const int seat = GetNextIndex(nextHandDealerIndex + step);
    if (seats[seat].isPlayingThisRound) playing.push_back(seat);
  }
  return playing;
}

// Counts from lastDealerIndex, which a fold does not move, unlike nextHandDealerIndex.
std::vector<int> Betting::DealCardsIndex() const {
  std::vector<int> order;
  for (int step = 0; step < kSeatCount; ++step) {
    const int seat = GetNextIndex(lastDealerIndex + 1 + step);
    if (seats[seat].isPlayingThisRound) order.push_back(seat);
  }
  return order;
}

// Loops until it meets a playing seat, so at least one must exist; a lone player gets its own seat
// back.
int Betting::GetNextPlayer(int seat) const {
  do {
    seat = GetNextIndex(seat + 1);
  } while (!seats[seat].isPlayingThisRound);
  return seat;
}

int Betting::GetPreviousPlayer(int seat) const {
  do {
    // Steps one seat back without the index going negative at seat 0.
    seat = GetNextIndex(seat + kSeatCount - 1);
  } while (!seats[seat].isPlayingThisRound);
  return seat;
}

int Betting::AllInPlayerCount() const {
  return static_cast<int>(
      std::ranges::count_if(seats, [](const Seat& seat) { return seat.isPlayingThisRound && seat.playerChips == 0; }));
}

// Seats that have folded are ignored, so 50, 50 and a folded 80 count as matched.
bool Betting::HasMatchedEverySeat(int seat) const {
  return std::ranges::none_of(seats, [own = seats[seat].chipsInPotForCurrentState](const Seat& other) {
    return other.isPlayingThisRound && other.chipsInPotForCurrentState > own;
  });
}

// Worked out for kOwnSeat, whoever's turn it is. If the richest opponent has 450 and the own seat
// has 600 with 100 to call, the result is min(450, 500) = 450.
int Betting::GetMaxBetValue() const {
  int richest = 0;
  for (const int seat : CurrentHandPlayers()) {
    if (seat != kOwnSeat) richest = std::max(richest, Chips(seat));
  }
  return std::min(richest, Chips(kOwnSeat) - ToCall(kOwnSeat));
}

}  // namespace orlimar::poker
