#pragma once

#include <functional>

#include "engine/ui/graphic.hpp"

namespace orlimar {

struct PieceFlight {
  Sprite sprite;
  float size = 40;
  int count = 0;
  // For each piece; may be empty.
  std::function<void()> onLanded;
};

// Pieces burst from `holder` one after another, then curve to the canvas point `target`. They end with the holder.
void FlyPieces(Node& holder, Vec2 target, PieceFlight flight);

}  // namespace orlimar
