#pragma once

#include <vector>

#include "account/coins/coin_record.hpp"
#include "engine/component.hpp"

namespace orlimar {

// Mirrors every change of the wallet to the server: at once while logged in and online, and otherwise, or when the
// server refuses it, through the two pending records. There must be only one.
class CoinSystemUtilities : public Singleton<CoinSystemUtilities> {
 public:
  static constexpr const char* COIN_DATA_ADD_OFFLINE = "COIN_DATA_ADD_OFFLINE";
  static constexpr const char* COIN_DATA_DEDUCT_OFFLINE = "COIN_DATA_DEDUCT_OFFLINE";

  explicit CoinSystemUtilities(Node& node) : Singleton(node) {}

  // Coins won in play reach the monthly winnings only when they are sent at once.
  void AddCoinInServer(int coinAmount, bool isFromGamePlay);
  void DeductCoinInServer(int coinAmount);

  // The piece codes of an amount; none for 0 or less.
  std::string AmountSlot(int coin) const;
  void OnAddCoinFailed(const std::string& coinIndex) { additions.Append(coinIndex); }
  void OnDeductCoinFailed(const std::string& coinIndex) { deductions.Append(coinIndex); }

  // Replays both records; each success reads the currencies again. It is safe to call at any time.
  void CheckForSavedCoinData();

  // Adds coins to the wallet that must reach the server exactly once together with what the caller changes among the
  // preferences in this frame: they join the record of additions, which is written in the same flush, and its replay
  // starts at once. A direct change would be on disk before the preferences, and a kill in between would pay it twice.
  void AddCoinsOnRecord(int coins);

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }

  CoinRecord additions{*this, COIN_DATA_ADD_OFFLINE, CoinRecord::Kind::kAdditions};
  CoinRecord deductions{*this, COIN_DATA_DEDUCT_OFFLINE, CoinRecord::Kind::kDeductions};
  std::vector<Subscription> subscriptions;
  bool onRecord = false;
};

using PlayfabCoinSystem = CoinSystemUtilities;

// Lists of entry costs for whoever wants them. The lobby's tables have their own.
class PlayfabCurrencyHandler : public Singleton<PlayfabCurrencyHandler> {
 public:
  explicit PlayfabCurrencyHandler(Node& node) : Singleton(node) {}

  std::vector<int> hazariGameCost{50, 100, 200, 500, 1000, 2000};
  std::vector<int> nineCardGameCost{10, 20, 50, 100, 200};
};

}  // namespace orlimar
