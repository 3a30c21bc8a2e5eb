#pragma once

#include <filesystem>

#include "engine/render/draw_list.hpp"

// Frames drawn without a display. No texture is kept from one to the next.
namespace orlimar {

Bitmap Snapshot(const DrawList& list, int width, int height);

// Throws std::runtime_error if the file cannot be written.
void SaveSnapshot(const DrawList& list, int width, int height, const std::filesystem::path& png);

}  // namespace orlimar
