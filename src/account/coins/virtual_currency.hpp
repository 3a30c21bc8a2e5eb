#pragma once

#include "account/connection.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The player's balances on the server. When they are read, the server's values win.
class PlayfabVirtualCurrency : public Singleton<PlayfabVirtualCurrency> {
 public:
  explicit PlayfabVirtualCurrency(Node& node) : Singleton(node) {}

  // In order: the wallet is overwritten, `balanceRead`, `onSuccessAction`, the experience is overwritten,
  // `profileSynchronised`. The first three are left out of an answer without coins.
  void GetAllVirtualCurrency(OnResult<backend::Inventory> onSuccessAction = {}, Action onFailed = {});
  void AddVirtualCurrency(const std::string& virtualCurrency, int amount, Action onError = {});
  void SubstractVirtualCurrency(const std::string& virtualCurrency, int amount, Action onError = {});

  // The wallet holds the server's coins now: time to redraw coin texts.
  Signal<> balanceRead;
  // The online doors may open.
  Signal<> profileSynchronised;

 private:
  void Adopt(const backend::Inventory& inventory, const OnResult<backend::Inventory>& onSuccessAction);
};

// Nothing if the inventory lacks that currency.
std::optional<int> BalanceOf(const backend::Inventory& inventory, const std::string& code);

}  // namespace orlimar
