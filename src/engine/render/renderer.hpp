#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/texture_cache.hpp"

namespace orlimar {

// What shows where nothing is drawn.
inline constexpr Color kBackdrop = Rgb(0x0a0c1f);

// The canvas, widened or heightened to the shape of a window of this size.
Vec2 ViewSizeFor(Vec2 windowSize);

// Turns draw lists into patches on a target.
class Renderer {
 public:
  explicit Renderer(RenderTarget& target) : target(target), cache(target) {}

  void Draw(const DrawList& list);
  const TextureCache& Cache() const { return cache; }

 private:
  void Draw(const DrawItem& item, const Affine& toPixels, const Rect& view);

  RenderTarget& target;
  TextureCache cache;
};

}  // namespace orlimar
