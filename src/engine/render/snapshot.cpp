/*
 * Draws one frame into a picture in memory. Snapshot and SaveSnapshot make an ImageTarget, let a
 * temporary Renderer draw the list into it, and then copy the pixels out or write them as a PNG.
 * That Renderer has no budget, so nothing is left out for lack of time, and its textures are gone
 * before the target is read.
 */
#include "engine/render/snapshot.hpp"

#include <stdexcept>

#include "engine/render/raster.hpp"
#include "engine/render/renderer.hpp"

namespace orlimar {
namespace {

struct ImageTexture final : Texture {
  // Takes a share in the surface and copies no pixels, so the texture can outlast the raster it
  // came from.
  explicit ImageTexture(const Pixels& shared) : pixels(cairo_surface_reference(shared.get())) {}
  Pixels pixels;
};

Pixels Tinted(const Pixels& pixels, const Color& tint) {
  Pixels tinted = MakePixels(SizeOf(pixels));
  const Pen pen(cairo_create(tinted.get()));
  // Multiplied over black, where the colours are as if premultiplied; the alpha is put back afterwards.
  cairo_paint(pen.get());
  cairo_set_source_surface(pen.get(), pixels.get(), 0, 0);
  cairo_paint(pen.get());
  cairo_set_operator(pen.get(), CAIRO_OPERATOR_MULTIPLY);
  SetColor(pen.get(), tint.WithAlpha(1));
  cairo_paint(pen.get());

  const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pixels.get()));
  auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tinted.get()));
  const Vec2 size = SizeOf(tinted);
  for (int i = 0, count = static_cast<int>(size.x) * static_cast<int>(size.y); i < count; ++i) {
    // Takes the alpha from the original and the colour from the product: 0x80402010 and 0xff201008
    // give 0x80201008.
    to[i] &= from[i] | 0x00ffffff;
  }
  cairo_surface_mark_dirty(tinted.get());
  return tinted;
}

// SDL's own software renderer neither filters nor blends premultiplied pixels, so a picture is composed here instead.
class ImageTarget final : public RenderTarget {
 public:
  ImageTarget(int width, int height) : pixels(MakePixels(Vec2(width, height), CAIRO_FORMAT_RGB24)) {
    // Cairo answers a failure with a surface in an error state and not with null, so the status
    // has to be asked.
    if (cairo_surface_status(pixels.get())) throw std::runtime_error("cannot hold a picture of that size");
  }

  Vec2 PixelSize() const override { return SizeOf(pixels); }

  std::unique_ptr<Texture> Upload(const Raster& raster) override {
    return cairo_surface_status(raster.pixels.get()) ? nullptr : std::make_unique<ImageTexture>(raster.pixels);
  }

  void Clear(const Color& color) override {
    const Pen pen(cairo_create(pixels.get()));
    SetColor(pen.get(), color);
    cairo_paint(pen.get());
  }

  void Draw(const Patch& patch) override {
    const Affine& map = patch.toTexture;
    // Cairo too wants the way from target to texture, so the map goes in uninverted.
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    const Pixels& plain = static_cast<const ImageTexture&>(patch.texture).pixels;
    const Pixels tinted = patch.tint.WithAlpha(1) == kWhite ? nullptr : Tinted(plain, patch.tint);
    const Pattern source(cairo_pattern_create_for_surface(tinted ? tinted.get() : plain.get()));
    cairo_pattern_set_matrix(source.get(), &matrix);
    cairo_pattern_set_filter(source.get(), CAIRO_FILTER_BILINEAR);

    // A pen that has met an error draws nothing more, so each patch gets its own.
    const Pen pen(cairo_create(pixels.get()));
    // The pieces of a stretched plate share their edges. With smoothing, both sides would cover
    // such an edge in part and a seam would show.
    cairo_set_antialias(pen.get(), CAIRO_ANTIALIAS_NONE);
    for (const Vec2 corner : patch.outline.Corners()) cairo_line_to(pen.get(), corner.x, corner.y);
    cairo_clip(pen.get());
    cairo_set_operator(pen.get(), patch.adds ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source(pen.get(), source.get());
    // Tinted ignores the tint's alpha; it comes in here.
    cairo_paint_with_alpha(pen.get(), patch.tint.a);
  }

  const Pixels pixels;
};

}  // namespace

Bitmap Snapshot(const DrawList& list, int width, int height) {
  ImageTarget target(width, height);
  Renderer(target).Draw(list);
  // Filled with 255, so the loop can skip the alpha byte.
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target.pixels.get()));
  std::uint8_t* to = bitmap.pixels.data();
  for (int left = width * height; left > 0; --left, ++from, to += 4) {
    // Cairo's pixel is a 32-bit number with red above green above blue: 0x336699 becomes the bytes
    // 0x33, 0x66, 0x99.
    to[0] = static_cast<std::uint8_t>(*from >> 16);
    to[1] = static_cast<std::uint8_t>(*from >> 8);
    to[2] = static_cast<std::uint8_t>(*from);
  }
  return bitmap;
}

void SaveSnapshot(const DrawList& list, int width, int height, const std::filesystem::path& png) {
  ImageTarget target(width, height);
  Renderer(target).Draw(list);
  if (cairo_surface_write_to_png(target.pixels.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

}  // namespace orlimar
