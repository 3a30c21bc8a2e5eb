#pragma once

#include "rules/card.hpp"

namespace orlimar {

// The run of Hazari, Nine Card and Teen Patti, given its ranks from high to low. Only ace-three-two wraps.
constexpr bool IsRun(int high, int middle, int low) {
  return (high == middle + 1 && middle == low + 1) || (high == kAce && middle == 3 && low == kTwo);
}

}  // namespace orlimar
