#include "account/shop/shop_calls.hpp"

#include "services/toast/toast.hpp"

namespace orlimar {

void PlayfabInventoryAndShop::GetAllInventoryItem(OnResult<backend::Inventory> onResult, Action onFailed) {
  if (IsLoggedIn()) CallBackend(*this, backend::GetInventory{}, std::move(onResult), std::move(onFailed));
}

void PlayfabInventoryAndShop::GetStoreItems(OnResult<std::vector<backend::StoreItem>> onResult, Action onFailed,
                                            const std::string& storeId) {
  if (IsLoggedIn()) CallBackend(*this, backend::GetStoreItems{storeId}, std::move(onResult), std::move(onFailed));
}

void PlayfabInventoryAndShop::BuyItemFromShop(const std::string& itemId, int price, Action actionAfterBuy,
                                              const std::string& virtualCurrency, const std::string& catalogVersion) {
  if (!IsLoggedIn() || buying) return;
  if (itemId.empty()) return LogDebug("itemId missing");
  buying = true;
  const backend::BuyItemFromShop request{itemId, price, virtualCurrency, catalogVersion};
  Use<BackendClient>().Call(
      request, Guard([this, actionAfterBuy](const Outcome<backend::Done>& outcome) {
        buying = false;
        if (!outcome) {
          LogError("{}", outcome.Error().message);
          ShowToast(
              Caption("Something Get Wrong!! Try Again Later...", "কিছু একটা ভুল হয়েছে! পরে আবার চেষ্টা করুন।").Text());
        } else if (actionAfterBuy) {
          actionAfterBuy();
        }
      }));
}

}  // namespace orlimar
