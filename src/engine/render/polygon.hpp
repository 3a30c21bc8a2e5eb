#pragma once

#include <array>
#include <span>

#include "engine/geometry.hpp"

namespace orlimar {

// A convex outline that starts as a rectangle and is cut down.
class Polygon {
 public:
  explicit Polygon(const Rect& rect)
      : corners{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)} {}

  // Keeps what lies on the side of the line through `point` to which `inward` points.
  void Cut(Vec2 point, Vec2 inward);
  void Cut(const Rect& rect);
  void Transform(const Affine& affine);

  std::span<const Vec2> Corners() const { return {corners.data(), count}; }
  bool IsEmpty() const { return count < 3; }

  // A cut adds at most one corner, and nothing is cut more than eight times.
  static constexpr std::size_t kMostCorners = 12;

 private:
  std::array<Vec2, kMostCorners> corners;
  std::size_t count = 4;
};

}  // namespace orlimar
