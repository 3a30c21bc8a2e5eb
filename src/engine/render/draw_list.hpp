#pragma once

#include <optional>
#include <vector>

#include "engine/render/paint.hpp"

namespace orlimar {

// Which share of a paint shows. Radial fills start at twelve o'clock.
enum class FillMode { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kAnticlockwise };

// One paint, filling a box of `size` that is centred on the origin of `toCanvas`.
struct DrawItem {
  const Paint* paint = nullptr;  // valid until the stage runs again
  Affine toCanvas;
  Vec2 size{0, 0};
  Color tint = kWhite;
  float fill = 1;
  FillMode fillMode = FillMode::kFromLeft;
  float shine = 0;           // between 0 and 1: how far a band of light has crossed it
  std::optional<Rect> clip;  // on the canvas
};

// One frame, back to front.
struct DrawList {
  Vec2 viewSize = kCanvasSize;  // the canvas, widened or heightened to the shape of the window
  std::vector<DrawItem> items;
};

}  // namespace orlimar
