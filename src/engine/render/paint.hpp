#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace orlimar {

// Decoded pixels, top row first, four bytes each in R, G, B, A order, not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// What an image shows: packed art, a downloaded picture, or nothing.
struct Sprite {
  Sprite() = default;
  // "cards/AS" is assets/art/cards/AS.svg.
  Sprite(std::string art) : art(std::move(art)) {}
  Sprite(const char* art) : art(art) {}
  Sprite(std::shared_ptr<const Bitmap> bitmap) : bitmap(std::move(bitmap)) {}

  explicit operator bool() const { return !art.empty() || bitmap; }
  bool operator==(const Sprite&) const = default;

  std::string art;
  std::shared_ptr<const Bitmap> bitmap;
};

enum class Fit { kStretch, kContain, kCover };

// As a corner radius, makes a circle of a square and a pill of anything wider.
inline constexpr float kRound = 1e6f;

struct PicturePaint {
  Sprite sprite;
  Fit fit = Fit::kContain;
  float cornerRadius = 0;  // masks the picture
  float slice = 0;         // above 0: nine-slice, with borders this wide that do not stretch
  float shadow = 0;        // how far a soft shadow reaches beyond the picture's outline
  bool operator==(const PicturePaint&) const = default;
};

// A rounded rectangle. With a clear fill and a border it is a ring.
struct PlateStyle {
  Color top = kWhite;
  Color bottom = top;
  float radius = 0;
  Color border = kClear;
  float borderWidth = 0;  // inside the edge
  float shadow = 0;       // how far a soft shadow reaches beyond the edge, a little more below than above
  Color shadowColor = kBlack.WithAlpha(0.45f);  // a bright one makes a glow
  bool operator==(const PlateStyle&) const = default;
};

enum class Font { kRegular, kBold, kHeavy, kSlab };
enum class Align { kLeft, kCentre, kRight };

// Text is centred vertically in its box, and shrinks until it fits: to `leastSize`, after which it ends in an ellipsis.
struct TextStyle {
  Font font = Font::kBold;
  float size = 22;
  Color color = kWhite;
  Color bottomColor = kClear;  // unless clear, the letters shade from `color` down to this
  Align align = Align::kCentre;
  bool wrap = false;  // line breaks in the text always count
  bool shadow = false;
  float leastSize = 14;
  float letterSpacing = 0;

  template <typename T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const {
    return With(&TextStyle::color, value).With(&TextStyle::bottomColor, kClear);
  }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::kLeft); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::kRight); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
  std::string text;
  TextStyle style;
  bool operator==(const TextPaint&) const = default;
};

// Something to draw, with a key that is equal for equal content, under which the renderer keeps its pixels.
class Paint {
 public:
  using Content = std::variant<PicturePaint, PlateStyle, TextPaint>;

  explicit Paint(Content content = {});
  const Content& GetContent() const { return content; }
  std::uint64_t Key() const { return key; }

 private:
  Content content;
  std::uint64_t key;
};

// The room a text takes at its style's size, wrapped at `width` if the style wraps.
Vec2 MeasureText(const TextPaint& text, float width = 0);

bool ArtExists(std::string_view name);

}  // namespace orlimar
