#pragma once

#include "base/remap.hpp"

namespace orlimar::poker {

inline constexpr int kSeatCount = 5;

// Where `value` lies between the two bounds, as 0 to 1; not clamped.
constexpr float ReturnPercentage(float value, float lowestValue, float highestValue) {
  return (value - lowestValue) / (highestValue - lowestValue);
}

using orlimar::Remap;

// Wraps a seat number that has run less than one lap past the last seat.
constexpr int GetNextIndex(int value) { return value >= kSeatCount ? value - kSeatCount : value; }

// For a value that is not negative.
constexpr int RoundUpTo(int unit, int value) { return (value + unit - 1) / unit * unit; }

}  // namespace orlimar::poker
