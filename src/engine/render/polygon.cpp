/*
 * Clips a convex outline against lines, one at a time, by walking its edges and rebuilding the
 * corner list.
 */
#include "engine/render/polygon.hpp"

namespace orlimar {

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto depth = [&](Vec2 corner) { return (corner.x - point.x) * inward.x + (corner.y - point.y) * inward.y; };
  const auto before = corners;
  const std::size_t countBefore = count;
  const auto keep = [&](Vec2 corner) {
    if (count < kMostCorners) corners[count++] = corner;
  };
  count = 0;
  for (std::size_t i = 0; i < countBefore; ++i) {
    const Vec2 from = before[i];
    const Vec2 to = before[(i + 1) % countBefore];
    const float fromDepth = depth(from);
    const float toDepth = depth(to);
    // A corner exactly on the line is kept here and adds no crossing below.
    if (fromDepth >= 0) keep(from);
    // Depths of 3 and -1 put the new corner 3 / (3 + 1), or three quarters, of the way along.
    if (fromDepth * toDepth < 0) keep(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
  }
}

void Polygon::Cut(const Rect& rect) {
  Cut(rect.min, {1, 0});
  Cut(rect.min, {0, 1});
  Cut(rect.max, {-1, 0});
  Cut(rect.max, {0, -1});
}

void Polygon::Transform(const Affine& affine) {
  for (std::size_t i = 0; i < count; ++i) corners[i] = affine.Apply(corners[i]);
}

}  // namespace orlimar
