#pragma once

#include <vector>

namespace orlimar::poker {

inline constexpr int kMinBet = 100;

enum class PlayerGameState { DEALING, PREFLOP, FLOP, TURN, RIVER, SHOWDOWN };
enum class PlayerActions { NONE, CHECK, FOLD, CALL, RAISE, ALLIN };

enum class OptionSet {
  A,  // nothing to call, and a raise is possible
  B,  // something to call, and a raise is possible
  C,  // a raise that takes the whole stack to call
  D,  // nothing to call, and no raise is possible
  E,  // something to call, and no raise is possible
};

// What a seat is faced with.
struct TurnFacts {
  PlayerGameState street = PlayerGameState::PREFLOP;
  bool isRaised = false;
  int betLevel = 0;
  int chipsToCall = 0;  // what the seat lacks of that level
  int stack = 0;
  int maxBet = 0;
};

struct TurnOptions {
  OptionSet actionTypes = OptionSet::A;
  std::vector<PlayerActions> actions;
  // Taken when the time runs out.
  PlayerActions defaultAction = PlayerActions::FOLD;
  int chipsToCall = 0;
};

TurnOptions OptionsFor(const TurnFacts& turn);

}  // namespace orlimar::poker
