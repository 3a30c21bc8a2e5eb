/*
 * Maps an art name to an SVG path under the asset folder; a refused name gives an empty path,
 * which then counts as no file.
 */
#include "engine/render/art.hpp"

#include "base/files.hpp"
#include "base/text.hpp"
#include "engine/render/paint.hpp"

namespace orlimar {

std::filesystem::path ArtFile(std::string_view name) {
  if (name.empty() || name.starts_with('/') || Contains(name, "..") || name.find('\0') != name.npos) return {};
  return AssetFolder() / "art" / (std::string(name) + ".svg");
}

bool ArtExists(std::string_view name) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(ArtFile(name), ignored);
}

}  // namespace orlimar
