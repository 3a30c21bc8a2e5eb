/*
 * Carries changes of the wallet to the server. The wallet's signals call AddCoinInServer and
 * DeductCoinInServer, which send the amount directly or turn it into piece codes and append them
 * to a pending record. CheckForSavedCoinData and AddCoinsOnRecord start the replay of what has
 * been recorded.
 */
#include "account/coins/coin_bridge.hpp"

#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/profile/player_profile.hpp"
#include "platform/device/app_settings.hpp"
#include "protocol/coin_pieces.hpp"

namespace orlimar {

void CoinSystemUtilities::AddCoinInServer(int coinAmount, bool isFromGamePlay) {
  // One closure serves as the offline path and as the error callback of the direct call.
  // CallBackend does not run it for an expired change, which may already have been applied and
  // would then count twice.
  const Action record = Guard([this, coinAmount] { OnAddCoinFailed(AmountSlot(coinAmount)); });
  // onRecord forces the record even while online, and returning here also skips the monthly
  // winnings.
  if (onRecord || !IsLoggedInAndOnline(*this)) return record();
  PlayfabVirtualCurrency::Instance()->AddVirtualCurrency(backend::kCoins, coinAmount, record);
  if (isFromGamePlay) PlayfabPlayerProfile::Instance()->UpdateStatistics(backend::kMonthlyWinnings, coinAmount);
}

void CoinSystemUtilities::DeductCoinInServer(int coinAmount) {
  // A deduction that took nothing yields no piece codes, and Append ignores an empty string, so
  // the record stays as it was.
  const Action record = Guard([this, coinAmount] { OnDeductCoinFailed(AmountSlot(coinAmount)); });
  if (!IsLoggedInAndOnline(*this)) return record();
  PlayfabVirtualCurrency::Instance()->SubstractVirtualCurrency(backend::kCoins, coinAmount, record);
}

std::string CoinSystemUtilities::AmountSlot(int coin) const { return ToPieces(coin, Use<AppSettings>().pieceCodes); }

void CoinSystemUtilities::CheckForSavedCoinData() {
  additions.Replay();
  deductions.Replay();
}

void CoinSystemUtilities::AddCoinsOnRecord(int coins) {
  // The flag reaches AddCoinInServer through the wallet's OnAddCoinEvent, so this relies on the
  // signal running its subscribers before AddCoins returns. It is cleared straight afterwards so
  // that later additions go directly again.
  onRecord = true;
  CoinSystem::Instance()->AddCoins(coins, false);
  onRecord = false;
  additions.Replay();
}

void CoinSystemUtilities::OnEnable() {
  CoinSystem& wallet = *CoinSystem::Instance();
  subscriptions.push_back(
      wallet.OnAddCoinEvent.Subscribe(std::bind_front(&CoinSystemUtilities::AddCoinInServer, this)));
  // Listens to what was really taken, not to what was asked: a cost of 500 against a balance of
  // 300 deducts 300 on the server.
  subscriptions.push_back(
      wallet.OnCoinsTaken.Subscribe(std::bind_front(&CoinSystemUtilities::DeductCoinInServer, this)));
}

}  // namespace orlimar
