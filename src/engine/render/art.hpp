#pragma once

#include <filesystem>
#include <string_view>

namespace orlimar {

// Where packed art of this name would lie; empty for a name that leads out of the art folder.
std::filesystem::path ArtFile(std::string_view name);

}  // namespace orlimar
