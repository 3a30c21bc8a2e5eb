/*
 * Finds the shop catalogue among the assets and loads it as settings, giving either a whole
 * catalogue or nothing.
 */
#include "protocol/catalogue.hpp"

#include <set>

#include "base/files.hpp"
#include "protocol/codec.hpp"

namespace orlimar {

std::filesystem::path CatalogueFile() { return AssetFolder() / "config" / "catalogue.json"; }

std::optional<Catalogue> LoadCatalogue(const std::filesystem::path& file) {
  std::optional<Catalogue> catalogue = wire::Decode<Catalogue>(ReadFile(file).value_or(""), wire::Reading::kSettings);
  if (!catalogue) return std::nullopt;
  // One set spans both lists, so a frame may not repeat an avatar's id either.
  std::set<std::string> ids;
  for (const auto* items : {&catalogue->avatars, &catalogue->frames}) {
    for (const CatalogueItem& item : *items) {
      if (!ids.insert(item.itemId).second || item.price < 0) return std::nullopt;
    }
  }
  return catalogue;
}

}  // namespace orlimar
