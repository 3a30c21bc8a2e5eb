#pragma once

#include "base/signal.hpp"
#include "engine/component.hpp"

namespace orlimar {

// The one coin balance of the app. A change is stored at once, and is on disk by the end of its frame.
class CoinSystem : public Singleton<CoinSystem> {
 public:
  static constexpr const char* CoinDataKey = "CoinData";
  static constexpr int kStartingBalance = 2000;

  explicit CoinSystem(Node& node) : Singleton(node) {}

  int GetBalance() const { return currentBalance; }
  bool HasEnoughBalance(int need) const { return currentBalance >= need; }

  // Stops at the ends of the range of int. Coins won in play also count towards the monthly winnings.
  void AddCoins(int numcoins, bool fromGamePlay);
  // Takes at most what there is. A negative cost or balance changes nothing.
  void DeductCoins(int cost);
  // The server does not hear of this one.
  void SetBalance(int amount);

  void GameSessionCoinStartEvent();

  // Both carry the amount that was asked for, and are raised once the new balance is stored.
  Signal<int, bool> OnAddCoinEvent;
  Signal<int> OnDedeuctCoinEvent;
  // What a deduction took, which may be less than was asked, or nothing; raised just before OnDedeuctCoinEvent. This
  // is what the server must lose, or the debt left there would be repaid as a gift.
  Signal<int> OnCoinsTaken;

 private:
  void Start() override { LoadCoinData(); }
  void LoadCoinData();
  void SaveCoinData();

  int currentBalance = kStartingBalance;
};

}  // namespace orlimar
