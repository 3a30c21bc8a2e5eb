#pragma once

#include <string>

#include "engine/render/paint.hpp"

namespace orlimar {

// The bytes of a PNG file. Throws std::runtime_error for a bitmap whose pixels do not match its size.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace orlimar
