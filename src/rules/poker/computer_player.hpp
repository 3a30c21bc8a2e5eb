#pragma once

#include "base/random.hpp"
#include "rules/poker/turn_options.hpp"

namespace orlimar::poker {

struct Decision {
  // NONE leaves the turn to run out.
  PlayerActions action = PlayerActions::NONE;
  float delay = 0;  // seconds
};

// Holds the hand's strength against a low and a high mark, drawn anew each turn. With set E it may call although no
// call is on offer.
Decision DecisionMaking(OptionSet actionTypes, float handPercentage, Random& random);

// From the seat's chips of earlier streets up to the pot, in whole hundreds.
int ComputerRaise(int totalChipsInPot, int totalPotAmount, Random& random);

}  // namespace orlimar::poker
