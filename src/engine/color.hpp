/*
 * Holds a colour and mixes it channel by channel. Nothing is clamped, so sums and products can
 * leave the range.
 */
#pragma once

#include <cstdint>

namespace orlimar {

// sRGB from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  // Scales alpha as well; follow it with WithAlpha to set that apart.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  bool operator==(const Color&) const = default;
};

// Reads 0xRRGGBB and ignores higher bits: 0xff8000 gives r 1, g 128/255 and b 0.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
          static_cast<float>(hex & 0xff) / 255, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace orlimar
