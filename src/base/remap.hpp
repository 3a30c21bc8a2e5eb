#pragma once

namespace orlimar {

// Carries `value` from the first range to the same place in the second; not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace orlimar
