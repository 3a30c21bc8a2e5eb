#pragma once

// The stacks of the five seats and the betting of one hand after another. The blinds are 50 and 100, and the big blind
// moves on a seat each hand. A seat without chips sits the hand out: it gets no cards, takes no turn and posts no
// blind, so the big blind goes on to the next seat that plays, the small blind is the seat that plays before it and
// the button the one before that. A street ends when the turn is back at the last raiser or, without one, when the big
// blind (before the flop) or the dealer position (after it) has acted.
// House rule: a raise of any size, even 0, reopens the betting.

#include <array>
#include <vector>

#include "rules/poker/helper_methods.hpp"
#include "rules/poker/pots.hpp"
#include "rules/poker/turn_options.hpp"

namespace orlimar::poker {

inline constexpr int kOwnSeat = 0;
inline constexpr int kSmallBetAmount = 50;
inline constexpr int kBigBetAmount = 100;
inline constexpr int kGreatestStartingStack = 50000;

template <typename T>
using PerSeat = std::array<T, kSeatCount>;

// Every seat sits down with this many chips.
constexpr int StartingStack(int balance) { return balance < kGreatestStartingStack ? balance : kGreatestStartingStack; }

// What the table does next.
enum class Step {
  kAskSeat,           // the seat whose turn it is chooses from Options
  kPassTurn,          // NextPlayer, then ProcessPlayerAction
  kCloseStreet,       // MoveToNextState
  kLastSeatStanding,  // the hand is won without a showdown
};

struct Blind {
  int seat = 0;
  int paid = 0;
  bool isShort = false;
};

// An action as it was carried out.
struct Move {
  PlayerActions action = PlayerActions::NONE;
  int amount = 0;  // as announced: the call, the raise above the call, or the whole stack
  int paid = 0;
  Step next = Step::kPassTurn;
};

class Betting {
 public:
  int Chips(int seat) const { return seats.at(seat).playerChips; }
  // Between hands. Throws std::invalid_argument for a negative stack.
  void SetChips(int seat, int chips);
  void AddChipsToPlayer(int seat, int chips) { SetChips(seat, Chips(seat) + chips); }
  int SeatsWithChips() const;

  // Moves the blinds and the button on and returns the blinds that were posted. It takes at least two seats with chips.
  std::vector<Blind> StartHand();
  // The next hand's dealer is seat 0 again.
  void ReinitializeVariables() { lastBigBlindIndex = -1; }

  // What becomes of the present turn.
  Step ProcessPlayerAction() const;
  TurnOptions Options() const;
  void NextPlayer() { currentHandIndex = GetNextPlayer(currentHandIndex); }

  // For the seat whose turn it is. Checking with something to call throws std::logic_error.
  Move Check();
  Move Fold();
  // A call of more than the stack takes the stack.
  Move Call();
  // By `amount` above the call; all-in if the stack does not cover both. Throws std::invalid_argument below 0.
  Move Raise(int amount);
  Move AllIn();
  bool RaiseTakesWholeStack(int amount) const { return amount >= Chips(currentHandIndex) - ToCall(currentHandIndex); }

  // Gathers the street's bets into the pots and opens the next street, or the showdown.
  void MoveToNextState();
  // False once the remaining streets can only be turned over.
  bool IsBettingPossible() const { return CurrentHandPlayerCount() > 1; }

  PlayerGameState CurrentGameState() const { return currentGameState; }
  int Dealer() const { return lastDealerIndex; }
  int CurrentHandIndex() const { return currentHandIndex; }
  // The seats that have not folded, from the dealer position on.
  std::vector<int> CurrentHandPlayers() const;
  // The seats dealt in, from the small blind on.
  std::vector<int> DealCardsIndex() const;
  const Pots& GetPots() const { return pots; }
  // The seat's chips of earlier streets that no side pot holds yet.
  int GetTotalChipsInPot(int seat) const { return pots.Committed(seat) - seats.at(seat).chipsInPotForCurrentState; }
  // The greatest raise that the player may choose: what an opponent can match, and what is left after the call.
  int GetMaxBetValue() const;

 private:
  struct Seat {
    int playerChips = 0;
    int chipsInPotForCurrentState = 0;
    bool isPlayingThisRound = true;
  };

  int ToCall(int seat) const { return chipsToCall - seats[seat].chipsInPotForCurrentState; }
  int Bet(int seat, int amount);
  void SetVariablesForRaise(int raiseValue);
  Step CalculateAfterA_Fold();
  int GetNextPlayer(int seat) const;
  int GetPreviousPlayer(int seat) const;
  // After a call or an all-in that raises nothing.
  Step AfterMatching() const { return currentHandIndex == lastHandToCallIndex ? Step::kCloseStreet : Step::kPassTurn; }
  int GetActivePlayer() const { return static_cast<int>(CurrentHandPlayers().size()); }
  // Of the seats in the hand, those that can still bet and those that cannot.
  int CurrentHandPlayerCount() const { return GetActivePlayer() - AllInPlayerCount(); }
  int AllInPlayerCount() const;
  bool HasMatchedEverySeat(int seat) const;

  PerSeat<Seat> seats;
  Pots pots;
  PlayerGameState currentGameState = PlayerGameState::DEALING;
  int lastDealerIndex = 0;
  int lastBigBlindIndex = -1;   // none before the first hand
  int nextHandDealerIndex = 0;  // the dealer or, once it has folded, the nearest seat before it that has not
  int currentHandIndex = 0;
  int lastHandToCallIndex = 0;  // the seat at which the street closes
  int chipsToCall = 0;          // the street's bet level
  bool isRaised = false;
};

}  // namespace orlimar::poker
