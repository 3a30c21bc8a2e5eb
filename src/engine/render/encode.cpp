/*
 * Writes a bitmap as a PNG into a memory buffer through SDL_image, then trims the buffer to the
 * bytes written.
 */
#include "engine/render/encode.hpp"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/render/c_handle.hpp"

namespace orlimar {

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      std::ssize(bitmap.pixels) != std::int64_t{bitmap.width} * bitmap.height * 4) {
    throw std::runtime_error("the bitmap's pixels do not match its size");
  }
  // SDL wants writable memory and the surface only borrows it, so this copy is declared first and
  // outlives the surface.
  std::vector<std::uint8_t> pixels = bitmap.pixels;
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
  // Room for a picture that does not compress at all.
  std::string png(2 * pixels.size() + 1024, '\0');
  const CHandle<SDL_RWops, SDL_RWclose> file(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  // The 0 leaves the stream open, because its position is read next as the file's length.
  if (!surface || !file || IMG_SavePNG_RW(surface.get(), file.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  png.resize(static_cast<std::size_t>(SDL_RWtell(file.get())));
  return png;
}

}  // namespace orlimar
