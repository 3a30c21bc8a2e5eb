/*
 * Reads and changes the player's balances on the server. GetAllVirtualCurrency passes its answer
 * to Adopt, which copies coins and experience into CoinSystem and XP_System and tells the
 * listeners. The add and subtract calls only log their answer and leave the local wallet alone,
 * because CoinSystemUtilities makes them after the wallet has already changed.
 */
#include "account/coins/virtual_currency.hpp"

#include "account/coins/coin_system.hpp"
#include "account/profile/leaderboard.hpp"
#include "account/xp/xp_system.hpp"

namespace orlimar {

// A missing currency is not the same as a balance of 0: Adopt keeps the local value in the first
// case and overwrites it with 0 in the second.
std::optional<int> BalanceOf(const backend::Inventory& inventory, const std::string& code) {
  const auto found = inventory.currencies.find(code);
  if (found == inventory.currencies.end()) return std::nullopt;
  return found->second;
}

void PlayfabVirtualCurrency::GetAllVirtualCurrency(OnResult<backend::Inventory> onSuccessAction, Action onFailed) {
  // CallBackend guards its callbacks with the component passed first, so the captured `this` is
  // not used once the component has gone.
  CallBackend(
      *this, backend::GetInventory{},
      [this, onSuccessAction = std::move(onSuccessAction)](const backend::Inventory& inventory) {
        Adopt(inventory, onSuccessAction);
      },
      std::move(onFailed));
}

void PlayfabVirtualCurrency::AddVirtualCurrency(const std::string& virtualCurrency, int amount, Action onError) {
  CallBackend(
      *this, backend::AddCurrency{virtualCurrency, amount},
      [](backend::Balance) { LogDebug("Virtual Currency Added"); }, std::move(onError));
}

void PlayfabVirtualCurrency::SubstractVirtualCurrency(const std::string& virtualCurrency, int amount, Action onError) {
  CallBackend(
      *this, backend::SubtractCurrency{virtualCurrency, amount},
      [](backend::Balance) { LogDebug("Virtual Currency Substracted"); }, std::move(onError));
}

void PlayfabVirtualCurrency::Adopt(const backend::Inventory& inventory,
                                   const OnResult<backend::Inventory>& onSuccessAction) {
  if (const auto coins = BalanceOf(inventory, backend::kCoins)) {
    // SetBalance raises no OnAddCoinEvent. With AddCoins, the coins just read would be sent back
    // to the server as a new addition.
    CoinSystem::Instance()->SetBalance(*coins);
    balanceRead.Raise();
    PlayfabLeaderboard::Instance()->SendLeaderboard(*coins);
    if (onSuccessAction) onSuccessAction(inventory);
  }
  if (const auto experience = BalanceOf(inventory, backend::kExperience)) {
    // The points are stored before the signal is raised, so listeners that look them up find the
    // server's value.
    XP_System::Instance()->XP_Point = *experience;
    XP_System::Instance()->OnXPUpdateAction.Raise();
  } else {
    LogDebug("The server's answer holds no experience");
  }
  // Raised even when the answer held neither balance: it tells that a read has succeeded, not that
  // a value has changed.
  profileSynchronised.Raise();
}

}  // namespace orlimar
