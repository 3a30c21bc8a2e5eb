#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/paint.hpp"

namespace orlimar {

// Decodes a PNG or a JPEG, on any thread. Throws std::runtime_error for anything else, for a damaged picture, and,
// before decoding, for one of more than `maxPixels`.
Bitmap DecodeImage(std::string_view bytes, std::size_t maxPixels);

}  // namespace orlimar
