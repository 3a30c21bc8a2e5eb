/*
 * Breaks, shapes and measures text with Pango. FitText tries sizes downwards from the wanted one
 * and returns the first block that fits; at the least size, Shortened breaks words and cuts lines
 * instead. BreakLines finds where lines end and returns them as strings, which AddLines shapes
 * again, one layout to a line. MeasureText takes the way through Shortened at full size. Text has
 * to pass Sanitised first, since Pango expects valid UTF-8.
 */
#include "engine/render/text_layout.hpp"

#include <pango/pangocairo.h>

#include "base/text.hpp"

#ifdef ORLIMAR_CHECKS_LEAKS
// The font matcher keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace orlimar {
namespace {

using Layout = CHandle<PangoLayout, g_object_unref>;

// These three are shares of the font size.
constexpr float kLinePitch = 1.22f;
// At size 20 the lines are 28 apart instead of 24.4.
constexpr float kBanglaLinePitch = 1.4f;
constexpr float kCapitalHeight = 0.72f;

constexpr float kSlack = 0.5f;  // a text always fits the box that was measured for it
constexpr float kShrinkStep = 0.95f;
constexpr float kNarrowingStep = 0.95f;
// Stands for no limit, yet stays in range for Pango: 1e6 * 1024 is below the largest int.
constexpr float kUnlimited = 1e6f;
constexpr std::size_t kMostCharacters = 4000;

int ToPango(float units) { return static_cast<int>(units * PANGO_SCALE); }

// Unhinted, so that a layout holds at every scale.
PangoContext* SharedContext() {
  // Made once, on the first call, and kept until the program ends.
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    // Fixed, as Pango would otherwise take it from the user's locale.
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

std::string Sanitised(const std::string& text) {
  const CHandle<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return FirstCharacters(valid.get(), kMostCharacters);
}

// These byte pairs open the UTF-8 forms of U+0980 to U+09FF, the Bengali block. 0xe0 is a lead
// byte, so they cannot match across two characters.
bool HasBangla(std::string_view text) { return Contains(text, "\xe0\xa6") || Contains(text, "\xe0\xa7"); }

PangoWeight WeightOf(Font font) {
  if (font == Font::kRegular) return PANGO_WEIGHT_NORMAL;
  return font == Font::kHeavy ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD;
}

Layout Shape(const std::string& text, const TextStyle& style) {
  Layout layout(pango_layout_new(SharedContext()));
  const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(
      font.get(), style.font == Font::kSlab ? "Roboto Slab,Noto Sans Bengali" : "Lato,Noto Sans Bengali");
  pango_font_description_set_weight(font.get(), WeightOf(style.font));
  // Absolute, so that the size is in canvas units and not in points that depend on a resolution.
  pango_font_description_set_absolute_size(font.get(), ToPango(std::max(style.size, 1.f)));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_auto_dir(layout.get(), false);
  // Spacing would break the line from which Bangla letters hang.
  if (style.letterSpacing != 0 && !HasBangla(text)) {
    const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(ToPango(style.letterSpacing)));
    pango_layout_set_attributes(layout.get(), attributes.get());
  }
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  return layout;
}

std::vector<std::string> BreakLines(const std::string& text, const TextStyle& style, float width, PangoWrapMode mode) {
  const Layout layout = Shape(text, style);
  const bool wraps = style.wrap && width < kUnlimited;
  if (wraps) pango_layout_set_width(layout.get(), ToPango(width));
  pango_layout_set_wrap(layout.get(), mode);
  std::vector<std::string> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(link->data);
    std::string& piece = lines.emplace_back(text, line->start_index, line->length);
    // The spaces at which a line broke would count towards its width. A piece of nothing but
    // spaces becomes empty, as npos + 1 is 0.
    if (wraps && link->next) piece.erase(piece.find_last_not_of(' ') + 1);
  }
  return lines;
}

// A word alone on the last line is brought company by narrowing the lines, as long as there are no more of them.
std::vector<std::string> WithoutLoneWord(const std::string& text, const TextStyle& style, float width,
                                         std::vector<std::string> lines) {
  if (!style.wrap || width >= kUnlimited || lines.size() < 2 || lines.back().find(' ') != std::string::npos)
    return lines;
  // At most 13 tries, as 0.95 to the 14th is below one half.
  for (float narrower = width * kNarrowingStep; narrower > width / 2; narrower *= kNarrowingStep) {
    std::vector<std::string> tried = BreakLines(text, style, narrower, PANGO_WRAP_WORD);
    // Still narrower lines would not bring the count down again.
    if (tried.size() != lines.size()) break;
    if (tried.back().find(' ') != std::string::npos) return tried;
  }
  return lines;
}

TextBlock EmptyBlock(const std::string& text, const TextStyle& style) {
  // A single Bangla letter sets the pitch for the whole block, so its lines stay evenly spaced.
  return {.size = style.size, .pitch = style.size * (HasBangla(text) ? kBanglaLinePitch : kLinePitch)};
}

void AddLines(TextBlock& block, const std::vector<std::string>& lines, const TextStyle& style, float cutAt) {
  for (const std::string& line : lines) {
    Layout layout = Shape(line, style);
    if (cutAt < kUnlimited) {
      pango_layout_set_width(layout.get(), ToPango(cutAt));
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    block.lines.push_back({std::move(layout), static_cast<float>(width) / PANGO_SCALE});
  }
}

// One line always has room.
std::size_t LinesThatFit(const TextBlock& block, float height) {
  // The first line takes size, each further one pitch: with 20 and 24.4, a height of 70 gives 1 +
  // 2, as 50 / 24.4 is 2.05.
  return 1 + static_cast<std::size_t>(std::max(0.f, (height - block.size) / std::max(block.pitch, 1.f)));
}

TextBlock Shortened(const std::string& text, const TextStyle& style, Vec2 room) {
  TextBlock block = EmptyBlock(text, style);
  std::vector<std::string> lines = BreakLines(text, style, room.x, PANGO_WRAP_WORD_CHAR);
  if (const std::size_t most = LinesThatFit(block, room.y); lines.size() > most) {
    lines.resize(most);
    // If the mark makes the line too wide, AddLines trims it to room.x.
    lines.back() += "…";
  }
  AddLines(block, lines, style, room.x);
  return block;
}

float Room(float side) { return side > 0 ? std::min(side + kSlack, kUnlimited) : kUnlimited; }

}  // namespace

float TextBlock::Width() const {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest;
}

float TextBlock::Baseline(std::size_t line, float boxHeight) const {
  // Converted before subtracting, since size_t cannot go below 0. Two lines of size 20 and pitch
  // 24.4 in a box of 60 have their baselines at 25 and 49.4.
  const float fromMiddle = static_cast<float>(line) - static_cast<float>(lines.size() - 1) / 2;
  return boxHeight / 2 + fromMiddle * pitch + size * kCapitalHeight / 2;
}

TextBlock FitText(const TextPaint& paint, Vec2 box) {
  const std::string text = Sanitised(paint.text);
  const Vec2 room(Room(box.x), Room(box.y));
  TextStyle style = paint.style;
  // A leastSize above the wanted size must not enlarge the text; the loop is then skipped.
  const float least = std::min(style.size, std::max(style.leastSize, 1.f));
  while (style.size > least) {
    TextBlock block = EmptyBlock(text, style);
    AddLines(block, WithoutLoneWord(text, style, room.x, BreakLines(text, style, room.x, PANGO_WRAP_WORD)), style,
             kUnlimited);
    if (block.Width() <= room.x && block.lines.size() <= LinesThatFit(block, room.y)) return block;
    // Unwrapped text can jump: 200 wide in a room of 100, it halves at once. Wrapped lines break
    // differently at another size, so they go down by 5%. The factor is at most 0.95, so the loop
    // comes to an end.
    const float step = style.wrap ? kShrinkStep : std::min(kShrinkStep, room.x / std::max(block.Width(), 1.f));
    style.size = std::max(least, style.size * step);
  }
  return Shortened(text, style, room);
}

Vec2 MeasureText(const TextPaint& text, float width) {
  // A style that does not wrap ignores width. The height counts a full pitch for each line, more
  // than LinesThatFit asks for, so FitText finds room for as many lines in a box of this size.
  const TextBlock block = Shortened(Sanitised(text.text), text.style, {Room(text.style.wrap ? width : 0), kUnlimited});
  return {block.Width(), static_cast<float>(block.lines.size()) * block.pitch};
}

}  // namespace orlimar
