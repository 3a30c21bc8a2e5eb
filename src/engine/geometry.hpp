#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

// The canvas is 1280 x 720 units with its origin at the centre and y up. Angles are degrees, anticlockwise.
namespace orlimar {

using Vec2 = glm::vec2;

inline constexpr Vec2 kCanvasSize{1280, 720};
inline constexpr float kCanvasUnitsPerWorldUnit = 72;

constexpr float FromWorld(float world) { return world * kCanvasUnitsPerWorldUnit; }
constexpr Vec2 FromWorld(Vec2 world) { return {FromWorld(world.x), FromWorld(world.y)}; }
constexpr float ToWorld(float canvas) { return canvas / kCanvasUnitsPerWorldUnit; }
constexpr Vec2 ToWorld(Vec2 canvas) { return {ToWorld(canvas.x), ToWorld(canvas.y)}; }

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Not clamped: an overshooting ease passes through.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// Maps the points of one space into another: where its axes and its origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A space scaled to nothing has no way back; it is treated as unscaled.
  Affine Inverse() const {
    const float det = Determinant();
    if (std::abs(det) < 1e-12f) return {.origin = -origin};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / det, Vec2(-yAxis.x, xAxis.x) / det};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  // The upright box around a rectangle of this size, centred on the origin.
  Rect Bounds(Vec2 size) const {
    return Rect::Around(origin, {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace orlimar
