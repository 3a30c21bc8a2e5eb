/*
 * Draws textured polygons through an SDL renderer. The constructor settles on one blend mode, and
 * both Upload and Draw follow it: premultiplied pixels and tints where the renderer can blend
 * them, straight ones where it cannot. The two must agree, or see-through parts come out too dark
 * or too bright. Draw casts its texture without a check, so it takes only those that Upload made.
 */
#include "engine/host/sdl_target.hpp"

#include <cmath>

#include "base/log.hpp"
#include "engine/render/raster.hpp"

namespace orlimar {
namespace {

struct SdlTexture final : Texture {
  CHandle<SDL_Texture, SDL_DestroyTexture> handle;
  Vec2 size;
};

// A fan over a polygon's corners.
constexpr auto kTriangles = [] {
  // Each triangle starts at corner 0, so the first of its three entries keeps its zero: five
  // corners give 0 1 2, 0 2 3, 0 3 4.
  std::array<int, (Polygon::kMostCorners - 2) * 3> indexes{};
  for (int triangle = 0; triangle < static_cast<int>(Polygon::kMostCorners) - 2; ++triangle) {
    indexes[triangle * 3 + 1] = triangle + 1;
    indexes[triangle * 3 + 2] = triangle + 2;
  }
  return indexes;
}();

SDL_Color ToBytes(const Color& color) {
  // Expects 0 to 1, as the cast does not clamp; 0.5 becomes 128.
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ChooseBlend(SDL_Renderer& renderer) {
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Setting the mode is also the test: SDL reports an error if the renderer does not support it.
  return SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::vector<std::uint32_t> StraightPixels(const Raster& raster) {
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(raster.pixels.get()));
  const Vec2 size = SizeOf(raster.pixels);
  // Copies the image as one run, so its rows must have no padding.
  std::vector<std::uint32_t> pixels(data, data + static_cast<int>(size.x) * static_cast<int>(size.y));
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and at 255 both forms are the same.
    if (alpha == 0 || alpha == 255) continue;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap keeps a channel larger
    // than its alpha from spilling into the next one.
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 0xff) * 255 / alpha) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  return pixels;
}

SdlTarget::SdlTarget(SDL_Renderer& renderer) : renderer(renderer), blend(ChooseBlend(renderer)) {}

Vec2 SdlTarget::PixelSize() const {
  int width = 1;
  int height = 1;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  return Vec2(width, height);
}

std::unique_ptr<Texture> SdlTarget::Upload(const Raster& raster) {
  auto texture = std::make_unique<SdlTexture>();
  texture->size = SizeOf(raster.pixels);
  const int width = static_cast<int>(texture->size.x);
  texture->handle.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width,
                                          static_cast<int>(texture->size.y)));
  SDL_Texture* handle = texture->handle.get();
  if (!handle) {
    LogError("Cannot make a texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(handle, blend);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  if (blend == SDL_BLENDMODE_BLEND) {
    SDL_UpdateTexture(handle, nullptr, StraightPixels(raster).data(), width * 4);
  } else {
    SDL_UpdateTexture(handle, nullptr, cairo_image_surface_get_data(raster.pixels.get()), width * 4);
  }
  return texture;
}

void SdlTarget::Clear(const Color& color) {
  const SDL_Color bytes = ToBytes(color);
  SDL_SetRenderDrawColor(&renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderClear(&renderer);
}

void SdlTarget::Draw(const Patch& patch) {
  Color tint = patch.tint;
  if (blend != SDL_BLENDMODE_BLEND) {
    // In the premultiplied mode, alpha decides only how much of the ground is taken away. At alpha
    // 0 the ground stays whole and the patch is added to it: an adding tint of (1, 0.5, 0, 0.5)
    // becomes (0.5, 0.25, 0, 0).
    tint = (tint * tint.a).WithAlpha(patch.adds ? 0 : tint.a);
  } else if (patch.adds) {
    // The fallback mode cannot add, so such a patch is left out.
    return;
  }
  const auto& texture = static_cast<const SdlTexture&>(patch.texture);
  const SDL_Color color = ToBytes(tint);
  std::array<SDL_Vertex, Polygon::kMostCorners> vertices;
  int count = 0;
  for (const Vec2 corner : patch.outline.Corners()) {
    // SDL wants shares of the texture, not pixels: pixel 64 of 256 is 0.25.
    const Vec2 source = patch.toTexture.Apply(corner) / texture.size;
    // SDL refuses the whole patch if rounding puts a corner outside the texture.
    vertices[count++] = {{corner.x, corner.y}, color, {std::clamp(source.x, 0.f, 1.f), std::clamp(source.y, 0.f, 1.f)}};
  }
  // A fan over four corners is two triangles, the first six indexes.
  SDL_RenderGeometry(&renderer, texture.handle.get(), vertices.data(), count, kTriangles.data(), (count - 2) * 3);
}

}  // namespace orlimar
