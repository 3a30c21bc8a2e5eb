/*
 * Folds values one after another into a 64-bit state, so their order counts. Vectors and colours
 * go in component by component.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace orlimar {

// Folds values into one key: Hash().Add(a, b, c).Value().
class Hash {
 public:
  Hash& Add(const auto&... values) {
    (Fold(values), ...);
    return *this;
  }
  std::uint64_t Value() const { return state; }

 private:
  template <typename T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>) void Fold(T value) {
    // Multiplying carries differences upwards; the shift below brings them back to the low bits.
    state = (state ^ static_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
    state ^= state >> 29;
  }
  void Fold(float value) { Fold(std::bit_cast<std::uint32_t>(value + 0.f)); }  // the sum turns -0 into 0
  void Fold(Vec2 value) { Add(value.x, value.y); }
  void Fold(const Color& value) { Add(value.r, value.g, value.b, value.a); }
  // The standard hash need only agree within one run, so keys are not for storing.
  void Fold(std::string_view value) { Fold(std::hash<std::string_view>()(value)); }

  std::uint64_t state = 0x2545f4914f6cdd1d;
};

}  // namespace orlimar
