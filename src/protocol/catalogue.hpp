#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orlimar {

enum class PriceType { OWNED, FREE, ADD, LEVEL, PRICE };

struct CatalogueItem {
  std::string itemId;
  std::string itemName;
  std::string itemCategory;
  // The number of the stock avatar or of the frame.
  int indexNo = 0;
  PriceType priceType = PriceType::OWNED;
  int price = 0;
  int levelNo = 0;
  int adNo = 0;
  // Where one is empty, the English text is shown.
  std::string banglaName;
  std::string banglaCategory;

  void Fields(auto& field) {
    field("itemId", itemId), field("itemName", itemName), field("itemCategory", itemCategory);
    field("indexNo", indexNo), field("priceType", priceType), field("price", price);
    field("levelNo", levelNo), field("adNo", adNo);
    field("banglaName", banglaName), field("banglaCategory", banglaCategory);
  }
};

// What the shop shows. The server's store sells the items of type PRICE.
struct Catalogue {
  std::string catalogVersion;
  std::string storeId;
  std::vector<CatalogueItem> avatars;
  std::vector<CatalogueItem> frames;

  void Fields(auto& field) {
    field("catalogVersion", catalogVersion), field("storeId", storeId);
    field("avatars", avatars), field("frames", frames);
  }
};

// config/catalogue.json among the assets.
std::filesystem::path CatalogueFile();
// Nothing when the file is missing or malformed, repeats an item id or asks a negative price.
std::optional<Catalogue> LoadCatalogue(const std::filesystem::path& file = CatalogueFile());

}  // namespace orlimar
