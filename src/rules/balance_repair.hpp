#pragma once

#include <algorithm>
#include <limits>

namespace orlimar {

// The coins that mend a balance below 0: three times the debt, which leaves the player twice the debt in hand.
constexpr int BalanceRepair(int balance) {
  return static_cast<int>(std::clamp<long long>(-3LL * balance, 0, std::numeric_limits<int>::max()));
}

}  // namespace orlimar
