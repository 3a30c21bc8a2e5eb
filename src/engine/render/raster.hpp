#pragma once

#include "engine/render/drawing.hpp"
#include "engine/render/paint.hpp"

namespace orlimar {

// A paint as pixels, y down. They may reach beyond its box, as a shadow does, or cover less of it, as a short text
// does.
struct Raster {
  Pixels pixels;     // empty when there is nothing to show
  Vec2 box{0, 0};    // in whole pixels
  Vec2 boxAt{0, 0};  // where the box's top left corner lies among the pixels
};

// Each takes the box in canvas units, and the pixels to a unit.
Raster Rasterise(const PicturePaint& picture, Vec2 box, float scale);
Raster Rasterise(const PlateStyle& plate, Vec2 box, float scale);
Raster Rasterise(const TextPaint& text, Vec2 box, float scale);

// A plate is the same all along its middle, so a short one, stretched there, serves for every length.
Vec2 ShortestPlate(const PlateStyle& plate, Vec2 size);

inline Vec2 BoxInPixels(Vec2 box, float scale) {
  const Vec2 rounded = Round(box * scale);
  return {std::max(rounded.x, 1.f), std::max(rounded.y, 1.f)};
}

// A clear raster with room around the box for a shadow that reaches this many pixels.
inline Raster BlankRaster(Vec2 boxInPixels, float shadow) {
  const Vec2 margin(ShadowMargin(shadow));
  return {MakePixels(boxInPixels + margin * 2.f), boxInPixels, margin};
}

}  // namespace orlimar
