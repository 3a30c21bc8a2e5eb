#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/render_target.hpp"

namespace orlimar {

// Draws through an SDL renderer, which must outlive it.
class SdlTarget final : public RenderTarget {
 public:
  explicit SdlTarget(SDL_Renderer& renderer);

  Vec2 PixelSize() const override;
  std::unique_ptr<Texture> Upload(const Raster& raster) override;
  void Clear(const Color& color) override;
  void Draw(const Patch& patch) override;

 private:
  SDL_Renderer& renderer;
  SDL_BlendMode blend;  // premultiplied, unless the renderer cannot do that
};

// The pixels of a raster that is not empty, as SDL expects them: ARGB8888, not premultiplied.
std::vector<std::uint32_t> StraightPixels(const Raster& raster);

}  // namespace orlimar
