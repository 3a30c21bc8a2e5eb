/*
 * Keeps the shop's items up to date, starting from the packed catalogue. Refresh works in two
 * steps: the store's answer sets prices, then the inventory's answer marks what is owned and
 * raises changed. Buy marks an item owned and lowers the wallet once the purchase succeeds, and
 * Restore returns the items to their packed state when the player changes.
 */
#include "account/shop/shop_stock.hpp"

#include <algorithm>

#include "account/coins/coin_system.hpp"
#include "account/shop/shop_calls.hpp"
#include "engine/node.hpp"
#include "platform/device/preferences.hpp"

namespace orlimar {

// The parameter is copied into packed and only then moved into stock. Members are initialised in
// the order of their declaration, so packed must stay declared before stock.
ShopStock::ShopStock(Node& node, Catalogue packed) : Singleton(node), packed(packed), stock(std::move(packed)) {
  // What one account has bought is not the next one's.
  Use<BackendClient>().playerChanged.Connect(*this, [this] { Restore(); });
}

void ShopStock::Refresh() {
  PlayfabInventoryAndShop::Instance()->GetStoreItems(Guard([this](const auto& store) { ShopInventory(store); }), {},
                                                     stock.storeId);
}

void ShopStock::Buy(const ShopItem& item, Action onBought) {
  // Id and price are copied, because the item may change before the answer comes; the wallet then
  // loses the price that was sent.
  const auto pay = Guard([this, id = item.itemId, price = item.price, onBought = std::move(onBought)] {
    if (ShopItem* bought = Find(id)) bought->priceType = PriceType::OWNED;
    // The server has taken the price with the purchase, so the wallet follows it without telling the server again.
    CoinSystem& wallet = *CoinSystem::Instance();
    // The deduction lies between 0 and the balance: from 100 coins a price of 30 leaves 70 and a
    // price of 150 leaves 0. A negative balance stays as it is.
    wallet.SetBalance(wallet.GetBalance() - std::clamp(price, 0, std::max(wallet.GetBalance(), 0)));
    if (onBought) onBought();
  });
  PlayfabInventoryAndShop::Instance()->BuyItemFromShop(item.itemId, item.price, pay, backend::kCoins,
                                                       stock.catalogVersion);
}

void ShopStock::Restore() {
  // Copying in place needs stock to be as long as packed, which holds because it began as a copy
  // and nothing here resizes it.
  std::ranges::copy(packed.avatars, stock.avatars.begin());
  std::ranges::copy(packed.frames, stock.frames.begin());
  changed.Raise();
}

// Gives a pointer into stock, or null for an id the catalogue lacks. Avatars are searched before
// frames.
ShopItem* ShopStock::Find(const std::string& itemId) {
  for (std::vector<ShopItem>* items : {&stock.avatars, &stock.frames}) {
    const auto found = std::ranges::find(*items, itemId, &ShopItem::itemId);
    if (found != items->end()) return &*found;
  }
  return nullptr;
}

void ShopStock::ShopInventory(const std::vector<backend::StoreItem>& store) {
  LogDebug("The store has {} items", store.size());
  if (store.empty()) return;
  for (const backend::StoreItem& offer : store) {
    ShopItem* item = Find(offer.itemId);
    const auto price = offer.prices.find(backend::kCoins);
    // Only items still on sale for a price take the store's, and only if it is given in coins;
    // owned ones are left alone.
    if (item && item->priceType == PriceType::PRICE && price != offer.prices.end()) item->price = price->second;
  }
  PlayfabInventoryAndShop::Instance()->GetAllInventoryItem(
      Guard([this](const backend::Inventory& inventory) { PlayerInventory(inventory); }));
}

// Only adds ownership. Items missing from the inventory keep their state, and clearing them is
// left to Restore.
void ShopStock::PlayerInventory(const backend::Inventory& inventory) {
  for (const std::string& id : inventory.itemIds) {
    if (ShopItem* item = Find(id)) item->priceType = PriceType::OWNED;
  }
  changed.Raise();
}

void ResetShopData::Start() {
  auto& preferences = Use<Preferences>();
  if (preferences.HasKey(kDoneKey)) return;
  // The mark is stored on the device, so later starts return early and the reset happens once.
  preferences.SetInt(kDoneKey, 1);
  ShopStock::Instance()->Restore();
}

void AddShopServices(Node& utilityScene) {
  const std::optional<Catalogue> catalogue = LoadCatalogue();
  if (!catalogue) LogError("The shop's catalogue cannot be read: {}", CatalogueFile().string());
  utilityScene.AddComponent<PlayfabInventoryAndShop>();
  // Without a readable catalogue an empty one is used, so ShopStock exists for ResetShopData,
  // which calls on it at its start.
  utilityScene.AddComponent<ShopStock>(catalogue.value_or(Catalogue{}));
  utilityScene.AddComponent<ResetShopData>();
}

}  // namespace orlimar
