#pragma once

// The arithmetic of the raise panel. Amounts move in steps of 50, from kMinBet to the greatest bet.

#include "rules/poker/turn_options.hpp"

namespace orlimar::poker {

struct RaiseChoice {
  int amount = kMinBet;
  float slider = 0;  // 0 to 1

  friend bool operator==(const RaiseChoice&, const RaiseChoice&) = default;
};

// For the half-pot, pot and all-in buttons.
RaiseChoice ChooseRaise(int wanted, int maxBet);
// A tenth of the greatest bet more (+1) or less (-1).
RaiseChoice StepRaise(RaiseChoice from, int direction, int maxBet);
RaiseChoice SlideRaise(float slider, int maxBet);

}  // namespace orlimar::poker
