#pragma once

namespace orlimar::poker {

inline constexpr int kSeatCount = 5;

// Where `value` lies between the two bounds, as 0 to 1; not clamped.
constexpr float ReturnPercentage(float value, float lowestValue, float highestValue) {
  return (value - lowestValue) / (highestValue - lowestValue);
}

// Carries `value` from the first range to the same place in the second.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return ReturnPercentage(value, from1, to1) * (to2 - from2) + from2;
}

// Wraps a seat number that has run less than one lap past the last seat.
constexpr int GetNextIndex(int value) { return value >= kSeatCount ? value - kSeatCount : value; }

}  // namespace orlimar::poker
