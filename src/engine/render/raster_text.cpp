/*
 * Draws a text paint into a raster just large enough for its ink. FitText chooses the lines and
 * the font size, PlaceLines sets their baselines, and InkOf measures the pixels they touch.
 * PaintLine then fills each line run by run, and a shadow is laid beneath the finished letters.
 * Layout is in canvas units; the starts and the ink are in pixels.
 */
#include <pango/pangocairo.h>

#include <cmath>

#include "base/text.hpp"
#include "engine/render/raster.hpp"
#include "engine/render/text_layout.hpp"

namespace orlimar {
namespace {

// These two are shares of the font size.
constexpr float kShadowReach = 0.12f;
// The shading starts this far above the baseline, 30 units for a size of 40, and ends on it.
constexpr float kGradientHeight = 0.75f;
constexpr float kEmboldening = 0.045f;

constexpr Color kTextShadow = kBlack.WithAlpha(0.7f);

// Where each line's baseline starts, on whole pixels of the box.
std::vector<Vec2> PlaceLines(const TextBlock& block, Align align, Vec2 box, float scale) {
  const float share = align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5f : 1;
  std::vector<Vec2> starts;
  for (std::size_t line = 0; line < block.lines.size(); ++line) {
    // In a box 100 wide, a line of 60 starts at 0, 20 or 40. Rounding comes after scaling, so that
    // it lands on pixels.
    starts.push_back(Round(Vec2((box.x - block.lines[line].width) * share, block.Baseline(line, box.y)) * scale));
  }
  return starts;
}

PangoLayoutLine* Shaped(const TextLine& line) { return pango_layout_get_line_readonly(line.layout.get(), 0); }

Rect InkOf(const TextBlock& block, const std::vector<Vec2>& starts, const TextStyle& style, float scale) {
  // Needs at least one line, and takes in the first baseline's start even where no ink lies there.
  Rect all{starts.front(), starts.front()};
  for (std::size_t line = 0; line < starts.size(); ++line) {
    PangoRectangle ink;
    pango_layout_line_get_extents(Shaped(block.lines[line]), &ink, nullptr);
    // Pango counts in 1/PANGO_SCALE of a unit, and ink.y is measured from the baseline, negative
    // above it.
    const Vec2 min = starts[line] + Vec2(ink.x, ink.y) * (scale / PANGO_SCALE);
    const Vec2 max = min + Vec2(ink.width, ink.height) * (scale / PANGO_SCALE);
    all = {{std::min(all.min.x, min.x), std::min(all.min.y, min.y)},
           {std::max(all.max.x, max.x), std::max(all.max.y, max.y)}};
  }
  // A thickening stroke reaches half its width past the outline.
  const float reach = 1 + (style.font == Font::kHeavy ? std::ceil(block.size * kEmboldening / 2 * scale) : 0);
  return {Round(all.min) - reach, Round(all.max) + reach};
}

bool IsEmoji(PangoFont* font) {
  const CHandle<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  const char* family = pango_font_description_get_family(description.get());
  return family && Contains(family, "Emoji");
}

// The Bangla face has no weight above bold, so its heavy letters are thickened by a stroke of their own colour, or
// Bangla amounts and buttons would look lighter than English ones.
bool LacksWeight(PangoFont* font, const TextStyle& style) {
  if (style.font != Font::kHeavy) return false;
  const CHandle<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return pango_font_description_get_weight(description.get()) < PANGO_WEIGHT_HEAVY;
}

// Letters are filled as outlines: drawn as glyphs, each would be moved to a whole pixel and the spacing would limp.
void PaintLine(cairo_t* pen, const TextLine& line, const TextStyle& style, float size) {
  const Color bottom = style.bottomColor == kClear ? style.color : style.bottomColor;
  double x = 0;
  for (const GSList* link = Shaped(line)->runs; link; link = link->next) {
    const auto* run = static_cast<const PangoGlyphItem*>(link->data);
    // Emoji are shown as glyphs, because an outline would lose their colours.
    if (PangoFont* font = run->item->analysis.font; font && IsEmoji(font)) {
      SetColor(pen, kWhite);
      cairo_move_to(pen, x, 0);
      pango_cairo_show_glyph_string(pen, font, run->glyphs);
    } else if (font) {
      // The origin is the baseline and y runs down, so the tops of the letters are at negative y.
      SetGradient(pen, -size * kGradientHeight, style.color, 0, bottom);
      cairo_move_to(pen, x, 0);
      pango_cairo_glyph_string_path(pen, font, run->glyphs);
      if (LacksWeight(font, style)) {
        cairo_set_line_width(pen, size * kEmboldening);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path, so the stroke follows the same outlines with the same gradient.
        cairo_fill_preserve(pen);
        cairo_stroke(pen);
      } else {
        cairo_fill(pen);
      }
    }
    // Advances even past a run without a font, so the runs after it keep their places.
    x += pango_units_to_double(pango_glyph_string_get_width(run->glyphs));
  }
}

}  // namespace

Raster Rasterise(const TextPaint& text, Vec2 box, float scale) {
  if (text.text.empty()) return {};
  const TextBlock block = FitText(text, box);
  const std::vector<Vec2> starts = PlaceLines(block, text.style.align, box, scale);
  // Uses the fitted size, not the style's, and at least 2 units: size 40 gives 4.8, size 10 gives
  // 2.
  const float reach = text.style.shadow ? std::max(2.f, block.size * kShadowReach) * scale : 0;
  const Rect ink = InkOf(block, starts, text.style, scale);

  // The shadow falls by half its reach, so below the letters it extends 1.5 times as far. A reach
  // of 4 needs 6 pixels there.
  Raster raster = BlankRaster(ink.Size(), reach * 1.5f);
  // BlankRaster took the ink for the box, so the real box is put back.
  raster.box = BoxInPixels(box, scale);
  // The ink begins at the margin, so the box's corner lies ink.min before it, often outside the
  // pixels: a margin of 9 and ink from 30 give -21.
  raster.boxAt -= ink.min;
  const Pen owner(cairo_create(raster.pixels.get()));
  cairo_t* pen = owner.get();
  for (std::size_t line = 0; line < starts.size(); ++line) {
    // Starts afresh for each line, or the offsets and scales would pile up.
    cairo_identity_matrix(pen);
    cairo_translate(pen, raster.boxAt.x + starts[line].x, raster.boxAt.y + starts[line].y);
    cairo_scale(pen, scale, scale);
    PaintLine(pen, block.lines[line], text.style, block.size);
  }
  if (reach > 0) {
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
    PaintShadow(pen, raster.pixels, reach, reach / 2, kTextShadow);
  }
  return raster;
}

}  // namespace orlimar
