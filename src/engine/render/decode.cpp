/*
 * Turns the bytes of a PNG or JPEG into a Bitmap. The signature picks the format, the header
 * yields the pixel count, and Load runs SDL_image only when that count is within the limit. The
 * decoded surface is converted to RGBA and copied out row by row.
 */
#include "engine/render/decode.hpp"

#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/render/c_handle.hpp"

namespace orlimar {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

// The first byte weighs most, so 01 02 gives 258.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) throw std::runtime_error("the picture is cut short");
  std::uint64_t value = 0;
  for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
  return value;
}

std::uint64_t PngPixels(std::string_view bytes) {
  // Reading up to byte 24 first proves that the header is long enough for the substr below. Two
  // 32-bit sides cannot overflow the 64-bit product.
  const std::uint64_t pixels = BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
  if (bytes.substr(12, 4) != "IHDR") throw std::runtime_error("the picture is damaged");
  return pixels;
}

// Walks the segments up to the frame header. Anything that a decoder might step over differently is refused.
std::uint64_t JpegPixels(std::string_view bytes) {
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
    // Three codes in the frame range stand for tables or extensions and carry no picture size.
    const bool isFrame = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    // A repeated ff is padding, so one byte is skipped. Otherwise the length counts its own two
    // bytes but not the marker's two.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  throw std::runtime_error("the picture is damaged");
}

Surface Load(std::string_view bytes, bool isPng) {
  // The decoders count their users without a lock.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  const CHandle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface loaded(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
  Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!converted) throw std::runtime_error(std::string("the picture is damaged: ") + SDL_GetError());
  return converted;
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes, std::size_t maxPixels) {
  const bool isPng = bytes.starts_with("\x89PNG\r\n\x1a\n");
  if (!isPng && !bytes.starts_with("\xff\xd8")) throw std::runtime_error("the picture is neither a PNG nor a JPEG");
  if ((isPng ? PngPixels(bytes) : JpegPixels(bytes)) > maxPixels) throw std::runtime_error("the picture is too large");

  const Surface surface = Load(bytes, isPng);
  const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
  Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
  for (std::size_t row = 0; row < static_cast<std::size_t>(surface->h); ++row) {
    // SDL may pad its rows, so the source advances by pitch and the packed bitmap by rowBytes.
    std::memcpy(&bitmap.pixels[row * rowBytes], static_cast<char*>(surface->pixels) + row * surface->pitch, rowBytes);
  }
  return bitmap;
}

}  // namespace orlimar
