#pragma once

#include "engine/geometry.hpp"

namespace orlimar {

// Points of a parent's box that a node's position can be measured from. A scene's box is the whole window.
namespace anchor {
inline constexpr Vec2 kCentre{0, 0};
inline constexpr Vec2 kLeft{-0.5f, 0};
inline constexpr Vec2 kRight{0.5f, 0};
inline constexpr Vec2 kTop{0, 0.5f};
inline constexpr Vec2 kBottom{0, -0.5f};
inline constexpr Vec2 kTopLeft{-0.5f, 0.5f};
inline constexpr Vec2 kTopRight{0.5f, 0.5f};
inline constexpr Vec2 kBottomLeft{-0.5f, -0.5f};
inline constexpr Vec2 kBottomRight{0.5f, -0.5f};
}  // namespace anchor

// Where a node's centre goes in its parent, and how large it is.
struct Placement {
  Vec2 position{0, 0};
  Vec2 size{0, 0};
  Vec2 anchor = anchor::kCentre;
  Vec2 stretch{0, 0};  // the share of the parent's size that is added to `size`

  constexpr Placement From(Vec2 parentPoint) const { return {position, size, parentPoint, stretch}; }
};

constexpr Placement At(Vec2 position, Vec2 size = {0, 0}) { return {position, size}; }
constexpr Placement At(float x, float y, float width = 0, float height = 0) { return {{x, y}, {width, height}}; }
// As large as the parent, less a margin all round.
constexpr Placement Filling(float margin = 0) { return {.size = {-2 * margin, -2 * margin}, .stretch = {1, 1}}; }
// As wide as the parent.
constexpr Placement Across(float y, float height) {
  return {.position = {0, y}, .size = {0, height}, .stretch = {1, 0}};
}

}  // namespace orlimar
