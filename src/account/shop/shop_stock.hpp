#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"
#include "protocol/catalogue.hpp"

namespace orlimar {

using ShopItem = CatalogueItem;

// The catalogue with the store's prices and with what the player owns, as last read. It outlives the lobby, so a
// purchase is paid for wherever the player is when the server answers.
class ShopStock : public Singleton<ShopStock> {
 public:
  ShopStock(Node& node, Catalogue packed);

  // Their items keep their addresses.
  const std::vector<ShopItem>& AvatarItems() const { return stock.avatars; }
  const std::vector<ShopItem>& FrameItems() const { return stock.frames; }

  // Reads the store, then the inventory.
  void Refresh();
  // On success the item is owned and the wallet has paid, both before `onBought` runs.
  void Buy(const ShopItem& item, Action onBought);
  // Back to the packed catalogue.
  void Restore();

  Signal<> changed;

 private:
  ShopItem* Find(const std::string& itemId);
  void ShopInventory(const std::vector<backend::StoreItem>& store);
  void PlayerInventory(const backend::Inventory& inventory);

  const Catalogue packed;
  Catalogue stock;
};

// Restores the stock in the first run after installation.
class ResetShopData : public Component {
 public:
  static constexpr char kDoneKey[] = "SHOP_ITEM_ACTIVATED";

  using Component::Component;

 private:
  void Start() override;
};

// Without a catalogue that can be read, the shop is empty.
void AddShopServices(Node& utilityScene);

}  // namespace orlimar
