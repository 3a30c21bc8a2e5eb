#pragma once

#include <memory>

#include "engine/color.hpp"
#include "engine/render/polygon.hpp"

namespace orlimar {

struct Raster;

// Pixels that a target has taken over. It must not outlive that target.
class Texture {
 public:
  virtual ~Texture() = default;
};

// A piece of a texture, placed among the target's pixels, y down.
struct Patch {
  const Texture& texture;
  Polygon outline;
  Affine toTexture;
  Color tint;
  bool adds = false;  // brightens what is below and does not cover it
};

// Where frames end up: a window or a picture. All it has to do is lay patches over one another.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual Vec2 PixelSize() const = 0;
  // Null if the pixels cannot be held.
  virtual std::unique_ptr<Texture> Upload(const Raster& raster) = 0;
  virtual void Clear(const Color& color) = 0;
  virtual void Draw(const Patch& patch) = 0;
};

}  // namespace orlimar
