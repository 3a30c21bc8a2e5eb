/*
 * Passes the shop's requests to the backend while the player is logged in. The two listings hand
 * their callbacks to CallBackend; a purchase goes to BackendClient itself, since one handler must
 * deal with both outcomes. The buying flag spans the time from sending to the answer and keeps a
 * second purchase out.
 */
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
  // Once sent, a purchase waits for the server however long that takes; one that cannot be sent now is refused now.
  if (!Use<BackendClient>().IsOnline()) return Refused(UnreachableError());
  // Set before the call, so that an answer arriving during it would still have the last word.
  buying = true;
  const backend::BuyAndPayItemFromShop request{itemId, price, virtualCurrency, catalogVersion};
  Use<BackendClient>().Call(request, Guard([this, actionAfterBuy](const Outcome<backend::Done>& outcome) {
                              // Cleared before either branch, so a refusal does not block later
                              // purchases and actionAfterBuy can start another.
                              buying = false;
                              if (!outcome) return Refused(outcome.Error());
                              if (actionAfterBuy) actionAfterBuy();
                            }));
  // Raised without waiting for the answer, so listeners hear of the price before actionAfterBuy
  // runs in the usual case of a later answer.
  purchaseSent.Raise(price);
}

void PlayfabInventoryAndShop::Refused(const backend::Error& error) {
  LogError("{}", error.message);
  ShowToast(Caption("Something Get Wrong!! Try Again Later...", "কিছু একটা ভুল হয়েছে! পরে আবার চেষ্টা করুন।").Text());
}

}  // namespace orlimar
