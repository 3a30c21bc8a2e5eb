#include "engine/render/raster.hpp"

namespace orlimar {
namespace {

constexpr float kPlainMiddle = 24;  // units that stay free of both ends, even in a small window

// A glow spreads evenly; a shadow falls.
float DropOf(const PlateStyle& plate) {
  const Color& color = plate.shadowColor;
  return std::max({color.r, color.g, color.b}) > 0.5f ? 0 : plate.shadow * kShadowDrop;
}

// Only outside the plate, so that none shows through one that is not opaque.
void PaintPlateShadow(cairo_t* pen, const Raster& raster, const PlateStyle& plate, float scale) {
  const Rect edge{raster.boxAt, raster.boxAt + raster.box};
  const Pixels caster = MakePixels(SizeOf(raster.pixels), CAIRO_FORMAT_A8);
  const Pen casterPen(cairo_create(caster.get()));
  AddRoundedRect(casterPen.get(), edge, plate.radius * scale);
  cairo_fill(casterPen.get());
  PaintShadow(pen, caster, plate.shadow * scale, DropOf(plate) * scale, plate.shadowColor);
  cairo_set_operator(pen, CAIRO_OPERATOR_CLEAR);
  cairo_mask_surface(pen, caster.get(), 0, 0);
}

}  // namespace

Vec2 ShortestPlate(const PlateStyle& plate, Vec2 size) {
  const float radius = std::min({plate.radius, size.x / 2, size.y / 2});
  const float end = std::max(radius, plate.borderWidth) + plate.shadow * (1 + kShadowDrop);
  const float side = 2 * std::ceil(end) + kPlainMiddle;
  return {std::min(size.x, side), plate.top == plate.bottom ? std::min(size.y, side) : size.y};
}

Raster Rasterise(const PlateStyle& plate, Vec2 box, float scale) {
  Raster raster = BlankRaster(BoxInPixels(box, scale), plate.shadow * scale);
  const Rect edge{raster.boxAt, raster.boxAt + raster.box};
  const float radius = std::min({plate.radius * scale, raster.box.x / 2, raster.box.y / 2});
  const Pen owner(cairo_create(raster.pixels.get()));
  cairo_t* pen = owner.get();
  if (plate.shadow > 0) PaintPlateShadow(pen, raster, plate, scale);

  // Adding leaves no seam against the hole in the shadow.
  cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
  AddRoundedRect(pen, edge, radius);
  SetGradient(pen, edge.min.y, plate.top, edge.max.y, plate.bottom);
  cairo_fill(pen);
  if (plate.borderWidth <= 0) return raster;

  const float width = std::max(1.f, std::round(plate.borderWidth * scale));
  cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(pen, CAIRO_FILL_RULE_EVEN_ODD);
  AddRoundedRect(pen, edge, radius);
  AddRoundedRect(pen, {edge.min + width, edge.max - width}, radius - width);
  SetColor(pen, plate.border);
  cairo_fill(pen);
  return raster;
}

}  // namespace orlimar
