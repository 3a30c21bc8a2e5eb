#pragma once

#include <pango/pango.h>

#include <vector>

#include "engine/render/c_handle.hpp"
#include "engine/render/paint.hpp"

namespace orlimar {

struct TextLine {
  CHandle<PangoLayout, g_object_unref> layout;
  float width = 0;
};

// Shaped lines, in canvas units. They are spaced by the size of the letters and not by their fonts' line boxes, so
// that a text sits at the same height in every script.
struct TextBlock {
  std::vector<TextLine> lines;
  float size = 0;
  float pitch = 0;  // from one baseline to the next

  float Width() const;
  // From the top of a box in which the block is centred.
  float Baseline(std::size_t line, float boxHeight) const;
};

// Shrinks, wraps and at last shortens a text until it fits. A side of 0 sets no limit.
TextBlock FitText(const TextPaint& text, Vec2 box);

}  // namespace orlimar
