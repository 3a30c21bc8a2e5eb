/*
 * Helpers on top of cairo for creating surfaces, setting colours, tracing rounded outlines and
 * painting soft shadows. PaintShadow copies the caster's alpha into a mask, blurs the mask and
 * pours a colour through it. Large reaches are handled on a shrunken mask, which keeps the blur
 * cheap.
 */
#include "engine/render/drawing.hpp"

#include <vector>

namespace orlimar {
namespace {

constexpr int kBlurPasses = 3;     // three box blurs are close to a bell curve
constexpr float kFinestReach = 6;  // in pixels: a wider shadow is blurred at a lower resolution

// Averages each of `count` bytes, `step` apart, with its neighbours.
void BlurLine(unsigned char* line, int count, int step, int radius, int* sums) {
  // Running sums make the cost independent of the radius and let the line be overwritten in place;
  // `sums` needs count + 1 entries. Beyond the ends counts as clear: with radius 1, the bytes 0 90
  // 0 become 30 30 30.
  sums[0] = 0;
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * step];
  for (int i = 0; i < count; ++i) {
    const int first = i < radius ? 0 : i - radius;
    const int end = i + radius < count ? i + radius + 1 : count;
    line[i * step] = static_cast<unsigned char>((sums[end] - sums[first] + radius) / (2 * radius + 1));
  }
}

void Blur(cairo_surface_t* mask, int reach) {
  // Cairo must finish its own drawing before the bytes are touched, and be told afterwards that
  // they changed.
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int width = cairo_image_surface_get_width(mask);
  const int height = cairo_image_surface_get_height(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  std::vector<int> sums(std::max(width, height) + 1);
  for (int pass = 0; pass < kBlurPasses && data; ++pass) {
    // Splits the reach over the passes without losing a pixel: 4 gives radii of 1, 1 and 2.
    const int radius = (reach + pass) / kBlurPasses;
    if (radius == 0) continue;
    for (int y = 0; y < height; ++y) BlurLine(data + y * stride, width, 1, radius, sums.data());
    for (int x = 0; x < width; ++x) BlurLine(data + x, height, stride, radius, sums.data());
  }
  cairo_surface_mark_dirty(mask);
}

}  // namespace

Pixels MakePixels(Vec2 size, cairo_format_t format) {
  // Sides round up and are at least one pixel, so an empty size still gives a usable surface.
  return Pixels(cairo_image_surface_create(format, std::max(1, static_cast<int>(std::ceil(size.x))),
                                           std::max(1, static_cast<int>(std::ceil(size.y)))));
}

Vec2 SizeOf(const Pixels& pixels) {
  return Vec2(cairo_image_surface_get_width(pixels.get()), cairo_image_surface_get_height(pixels.get()));
}

void SetColor(cairo_t* pen, const Color& color) { cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a); }

void SetGradient(cairo_t* pen, float fromY, const Color& from, float toY, const Color& to) {
  if (from == to) return SetColor(pen, from);
  const Pattern gradient(cairo_pattern_create_linear(0, fromY, 0, toY));
  cairo_pattern_add_color_stop_rgba(gradient.get(), 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(gradient.get(), 1, to.r, to.g, to.b, to.a);
  // The pen takes its own reference, so the pattern may be released on return.
  cairo_set_source(pen, gradient.get());
}

void AddRoundedRect(cairo_t* pen, const Rect& rect, float radius) {
  if (rect.IsEmpty()) return;
  // Half the shorter side is the limit, which is how kRound becomes a circle or a pill.
  const double r = std::clamp(radius, 0.f, std::min(rect.Size().x, rect.Size().y) / 2);
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_new_sub_path(pen);
  cairo_arc(pen, rect.max.x - r, rect.min.y + r, r, -kQuarter, 0);
  cairo_arc(pen, rect.max.x - r, rect.max.y - r, r, 0, kQuarter);
  cairo_arc(pen, rect.min.x + r, rect.max.y - r, r, kQuarter, 2 * kQuarter);
  cairo_arc(pen, rect.min.x + r, rect.min.y + r, r, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(pen);
}

// The last pixel stays clear, so that filtering gives a turned picture a smooth edge.
float ShadowMargin(float reach) { return std::ceil(std::max(reach, 0.f) * (1 + kShadowDrop)) + 1; }

void PaintShadow(cairo_t* pen, const Pixels& caster, float reach, float drop, const Color& color) {
  // A reach of 24 gives 0.25: the mask has a quarter of the width and height, is blurred by 6 and
  // is then enlarged fourfold.
  const float shrink = std::min(1.f, kFinestReach / reach);
  const Pixels mask = MakePixels(SizeOf(caster) * shrink, CAIRO_FORMAT_A8);
  {
    const Pen maskPen(cairo_create(mask.get()));
    cairo_scale(maskPen.get(), shrink, shrink);
    cairo_set_source_surface(maskPen.get(), caster.get(), 0, drop);
    cairo_paint(maskPen.get());
  }
  Blur(mask.get(), static_cast<int>(std::lround(reach * shrink)));

  cairo_save(pen);
  // The mask is measured in the surface's pixels, so the caller's transform must not apply. Its
  // operator still does, which lets callers lay the shadow underneath.
  cairo_identity_matrix(pen);
  cairo_scale(pen, 1 / shrink, 1 / shrink);
  SetColor(pen, color);
  cairo_mask_surface(pen, mask.get(), 0, 0);
  cairo_restore(pen);
}

}  // namespace orlimar
