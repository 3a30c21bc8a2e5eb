#pragma once

#include <cairo.h>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/render/c_handle.hpp"

// What the painters share. Here y runs down.
namespace orlimar {

using Pixels = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Pen = CHandle<cairo_t, cairo_destroy>;
using Pattern = CHandle<cairo_pattern_t, cairo_pattern_destroy>;

inline Vec2 Round(Vec2 v) { return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)}; }

// Clear and premultiplied.
Pixels MakePixels(Vec2 size, cairo_format_t format = CAIRO_FORMAT_ARGB32);
Vec2 SizeOf(const Pixels& pixels);

void SetColor(cairo_t* pen, const Color& color);
void SetGradient(cairo_t* pen, float fromY, const Color& from, float toY, const Color& to);
void AddRoundedRect(cairo_t* pen, const Rect& rect, float radius);

// The room to leave on every side for a shadow of this reach.
float ShadowMargin(float reach);
// Paints a soft shadow of what `caster` shows, in the pen's pixels.
void PaintShadow(cairo_t* pen, const Pixels& caster, float reach, float drop, const Color& color);
// How far a shadow falls, as a share of its reach.
inline constexpr float kShadowDrop = 0.3f;

}  // namespace orlimar
