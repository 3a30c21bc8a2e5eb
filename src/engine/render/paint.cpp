/*
 * Computes a paint's key from its content when the paint is made. KeyOf picks the Describe
 * overload for the kind held, and each overload folds in the fields of its struct. A field added
 * there must be added here too, or paints that differ only in it would share a key.
 */
#include "engine/render/paint.hpp"

#include "engine/render/hash.hpp"

namespace orlimar {
namespace {

void Describe(Hash& hash, const PicturePaint& picture) {
  hash.Add(picture.sprite.art, picture.fit, picture.cornerRadius, picture.slice, picture.shadow);
  // By content, since another bitmap may later be made at the same address.
  if (const auto& bitmap = picture.sprite.bitmap) {
    hash.Add(bitmap->width,
             std::string_view(reinterpret_cast<const char*>(bitmap->pixels.data()), bitmap->pixels.size()));
  }
}

void Describe(Hash& hash, const PlateStyle& plate) {
  hash.Add(plate.top, plate.bottom, plate.radius, plate.border, plate.borderWidth, plate.shadow, plate.shadowColor);
}

void Describe(Hash& hash, const TextPaint& text) {
  const TextStyle& style = text.style;
  hash.Add(text.text, style.font, style.size, style.color, style.bottomColor, style.align, style.wrap, style.shadow,
           style.leastSize, style.letterSpacing);
}

std::uint64_t KeyOf(const Paint::Content& content) {
  Hash hash;
  // Sets the kinds apart before their fields are folded.
  hash.Add(content.index());
  std::visit([&](const auto& kind) { Describe(hash, kind); }, content);
  return hash.Value();
}

}  // namespace

// The parameter has been moved from by now, so the key reads the member, which must stay declared
// before `key`.
Paint::Paint(Content content) : content(std::move(content)), key(KeyOf(this->content)) {}

}  // namespace orlimar
