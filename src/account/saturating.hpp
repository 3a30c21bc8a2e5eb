/*
 * Keeps int arithmetic within range by calculating in 64 bits and clamping the result.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orlimar {

// The int nearest to `value`.
constexpr int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Widening comes before the addition: 2147483647 + 1 gives 2147483647.
constexpr int SaturatingSum(int a, int b) { return Saturated(std::int64_t{a} + b); }

}  // namespace orlimar
