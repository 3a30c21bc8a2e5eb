#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The backend's store and the player's inventory. While nobody is logged in, nothing is sent and no callback runs.
class PlayfabInventoryAndShop : public Singleton<PlayfabInventoryAndShop> {
 public:
  explicit PlayfabInventoryAndShop(Node& node) : Singleton(node) {}

  void GetAllInventoryItem(OnResult<backend::Inventory> onResult, Action onFailed = {});
  void GetStoreItems(OnResult<std::vector<backend::StoreItem>> onResult, Action onFailed, const std::string& storeId);
  // The server grants the item and takes its price, as one change: once sent it is sent again after every lost link,
  // and never happens twice. Without a link, or when the server refuses, a toast says so. One purchase at a time:
  // another is dropped until the first has been answered.
  void BuyItemFromShop(const std::string& itemId, int price, Action actionAfterBuy, const std::string& virtualCurrency,
                       const std::string& catalogVersion);

  // With the price, once a purchase is in the journal: the server takes it then, whatever becomes of the app.
  Signal<int> purchaseSent;

 private:
  bool IsLoggedIn() const { return Use<BackendClient>().IsLoggedIn(); }
  void Refused(const backend::Error& error);

  bool buying = false;
};

}  // namespace orlimar
