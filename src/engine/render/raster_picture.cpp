/*
 * Draws a picture paint into a raster. The sprite is opened as a Source, which knows its natural
 * size and how to paint itself, whether it comes from an SVG or from decoded pixels. PaintPicture
 * then fits or nine-slices it into the box and clears what lies outside the rounded outline. The
 * shadow comes last, since it is cast by the finished pixels.
 */
#include <librsvg/rsvg.h>

#include <array>
#include <functional>
#include <list>

#include "base/log.hpp"
#include "engine/render/art.hpp"
#include "engine/render/raster.hpp"

namespace orlimar {
namespace {

constexpr Color kPictureShadow = kBlack.WithAlpha(0.5f);

// A picture that paints itself from the origin to its natural size.
struct Source {
  Vec2 size{0, 0};
  std::function<void(cairo_t*)> paint;
};

// Reading a file costs as much as drawing it, and the same art is often drawn again soon at another size: as a panel
// grows to rest, or a card flies across the table. A parsed file takes some twenty times its size, so few are kept.
std::shared_ptr<RsvgHandle> Parse(const std::string& name) {
  static constexpr std::size_t kKept = 32;
  static std::list<std::pair<std::string, std::shared_ptr<RsvgHandle>>> recent;
  // The list runs from the latest used to the longest unused. Splicing moves the entry without
  // invalidating `found`.
  if (const auto found = std::ranges::find(recent, name, &decltype(recent)::value_type::first); found != recent.end()) {
    recent.splice(recent.begin(), recent, found);
    return found->second;
  }
  // A failure is not remembered, so missing art is looked up again at the next call.
  RsvgHandle* opened = ArtExists(name) ? rsvg_handle_new_from_file(ArtFile(name).c_str(), nullptr) : nullptr;
  if (!opened) return nullptr;
  recent.emplace_front(name, std::shared_ptr<RsvgHandle>(opened, g_object_unref));
  // Dropping an entry only gives up the list's share; a Source that still holds the file keeps it
  // alive.
  if (recent.size() > kKept) recent.pop_back();
  return recent.front().second;
}

Source OpenArt(const std::string& name) {
  const std::shared_ptr<RsvgHandle> art = Parse(name);
  if (!art) {
    LogError("The art \"{}\" is missing or damaged", name);
    return {};
  }
  RsvgHandle* opened = art.get();
  RsvgRectangle whole{};
  // Art whose size cannot be told in pixels takes the size of its viewBox. The viewBox's origin is
  // dropped, because `whole` is the area to draw into and a Source starts at 0, 0.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(opened, &whole.width, &whole.height)) {
    rsvg_handle_get_intrinsic_dimensions(opened, nullptr, nullptr, nullptr, nullptr, nullptr, &whole);
    whole.x = whole.y = 0;
  }
  return {Vec2(whole.width, whole.height),
          [art, whole](cairo_t* pen) { rsvg_handle_render_document(art.get(), pen, &whole, nullptr); }};
}

Pixels Premultiplied(const Bitmap& bitmap) {
  Pixels pixels = MakePixels(Vec2(bitmap.width, bitmap.height));
  auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels.get()));
  const std::uint8_t* from = bitmap.pixels.data();
  // Rows of this format have no padding, so one run covers them all. Without pixel memory nothing
  // is copied.
  for (int left = to ? bitmap.width * bitmap.height : 0; left > 0; --left, from += 4) {
    // Cairo wants colours already multiplied by alpha, in one native word with alpha on top: a red
    // of 200 at alpha 128 is stored as 100.
    const std::uint32_t alpha = from[3];
    *to++ = alpha << 24 | (from[0] * alpha / 255) << 16 | (from[1] * alpha / 255) << 8 | from[2] * alpha / 255;
  }
  cairo_surface_mark_dirty(pixels.get());
  return pixels;
}

void PaintPixels(cairo_t* pen, const Pixels& pixels) {
  cairo_set_source_surface(pen, pixels.get(), 0, 0);
  // Repeats the edge pixels outwards, or scaling would blend the border with clear surroundings.
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  cairo_paint(pen);
}

Source Open(const Sprite& sprite) {
  if (!sprite.bitmap) return sprite.art.empty() ? Source() : OpenArt(sprite.art);
  const Bitmap& bitmap = *sprite.bitmap;
  // A bitmap of the wrong length would be read past its end, so it counts as nothing to show.
  if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return {};
  // The bitmap is captured by reference, so the Source must not outlive the sprite.
  return {Vec2(bitmap.width, bitmap.height), [&bitmap](cairo_t* pen) { PaintPixels(pen, Premultiplied(bitmap)); }};
}

// Paints the part `from` of a source over `to`.
void PaintPart(cairo_t* pen, const Source& source, const Rect& from, const Rect& to) {
  if (from.IsEmpty() || to.IsEmpty()) return;
  cairo_save(pen);
  cairo_rectangle(pen, to.min.x, to.min.y, to.Size().x, to.Size().y);
  cairo_clip(pen);
  // The last call acts first on a point: taking 10..20 to 100..150, a source x of 12 becomes 2,
  // then 10, then 110.
  cairo_translate(pen, to.min.x, to.min.y);
  cairo_scale(pen, to.Size().x / from.Size().x, to.Size().y / from.Size().y);
  cairo_translate(pen, -from.min.x, -from.min.y);
  source.paint(pen);
  cairo_restore(pen);
}

void PaintSliced(cairo_t* pen, const Source& source, const Rect& box, float slice, float scale) {
  // Leaves at least one unit of the source between the borders, so the middle has something to
  // stretch.
  const float fromBorder = std::min({slice, source.size.x / 2 - 0.5f, source.size.y / 2 - 0.5f});
  // Whole pixels keep the cells free of seams. A border of 12 at scale 1.5 becomes 18 pixels, but
  // only 15 in a box 30 high, where the middle row vanishes and PaintPart skips it.
  const float toBorder = std::floor(std::min({fromBorder * scale + 0.5f, box.Size().x / 2, box.Size().y / 2}));
  const std::array from{Vec2(0), Vec2(fromBorder), source.size - fromBorder, source.size};
  const std::array to{box.min, box.min + toBorder, box.max - toBorder, box.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      PaintPart(pen, source, cell(from), cell(to));
    }
  }
}

Rect Fitted(Vec2 natural, const Rect& box, Fit fit) {
  if (fit == Fit::kStretch) return box;
  // For a 100 by 50 picture in a 200 by 200 box the ratios are 2 and 4. kContain gives 200 by 100,
  // centred; kCover gives 400 by 200, which overhangs by 100 on the left and right.
  const Vec2 ratio = box.Size() / natural;
  const float scale = fit == Fit::kContain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 size = BoxInPixels(natural, scale);
  const Vec2 corner = Round(box.Centre() - size / 2.f);
  return {corner, corner + size};
}

void PaintPicture(const Raster& raster, const Source& source, const PicturePaint& picture, float scale) {
  const Rect box{raster.boxAt, raster.boxAt + raster.box};
  const Rect shown = picture.slice > 0 ? box : Fitted(source.size, box, picture.fit);
  const Pen owner(cairo_create(raster.pixels.get()));
  cairo_t* pen = owner.get();
  if (picture.slice > 0) {
    PaintSliced(pen, source, box, picture.slice, scale);
  } else {
    PaintPart(pen, source, {{0, 0}, source.size}, shown);
  }
  // Masking afterwards keeps the layers of the art from showing through one another along the edge.
  cairo_set_operator(pen, CAIRO_OPERATOR_CLEAR);
  // With this rule the inner outline is a hole in the outer one, so only the surroundings are
  // cleared.
  cairo_set_fill_rule(pen, CAIRO_FILL_RULE_EVEN_ODD);
  AddRoundedRect(pen, {{0, 0}, SizeOf(raster.pixels)}, 0);
  AddRoundedRect(pen, shown.Intersection(box), picture.cornerRadius * scale);
  cairo_fill(pen);
}

}  // namespace

Raster Rasterise(const PicturePaint& picture, Vec2 box, float scale) {
  const Source source = Open(picture.sprite);
  if (source.size.x <= 0 || source.size.y <= 0) return {};
  const float reach = picture.shadow * scale;
  Raster raster = BlankRaster(BoxInPixels(box, scale), reach);
  PaintPicture(raster, source, picture, scale);
  if (reach > 0) {
    const Pen pen(cairo_create(raster.pixels.get()));
    // Puts the shadow beneath what is already painted.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
    PaintShadow(pen.get(), raster.pixels, reach, reach * kShadowDrop, kPictureShadow);
  }
  return raster;
}

}  // namespace orlimar
