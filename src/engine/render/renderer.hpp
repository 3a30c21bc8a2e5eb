#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/texture_cache.hpp"

namespace orlimar {

// What shows where nothing is drawn.
inline constexpr Color kBackdrop = Rgb(0x0a0c1f);

// The canvas, widened or heightened to the shape of a window of this size.
Vec2 ViewSizeFor(Vec2 windowSize);

// What a window's frame spends on rasterising, but for the paint that it is at when that runs out.
inline constexpr double kWindowRasterBudget = 0.006;

// Turns draw lists into patches on a target. With a budget, a frame may leave out paints that it had no time to
// rasterise; without one, it draws everything.
class Renderer {
 public:
  explicit Renderer(RenderTarget& target, double rasterBudget = TextureCache::kNoBudget)
      : target(target), cache(target, rasterBudget) {}

  void Draw(const DrawList& list);
  const TextureCache& Cache() const { return cache; }

 private:
  void Draw(const DrawItem& item, const Affine& toPixels, const Rect& view);

  RenderTarget& target;
  TextureCache cache;
};

}  // namespace orlimar
