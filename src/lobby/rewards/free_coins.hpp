#pragma once

#include "engine/ui/button.hpp"
#include "lobby/coin_display.hpp"

namespace orlimar {

// Coins for watching an advert. The amount falls with each one, and starts again on a new local day.
class FreeCoins : public Component {
 public:
  static constexpr char dailyFreeCoinAmountKey[] = "dailyFreeCoinAmountKey";

  FreeCoins(Node& root, Button& button, Label& amountText, CoinDisplay& coins);

  void GetFreeCoinDaily();
  // What the next advert gives.
  int GetDailyFreeCoinAmount();

 private:
  void Start() override { ShowAmount(); }
  // A day may have begun while the app was away.
  void OnPause(bool paused) override {
    if (!paused) ShowAmount();
  }
  void ShowAmount();
  // The same amount, for an advert that starts now: it marks the day as begun.
  int FreeCoinAmount();
  void DeductFreeCoinAmount(int coinAmount);
  void Reward(int amount);
  std::string Today() const;

  Button& dailyFreeCoin;
  Label& amountText;
  CoinDisplay& coins;
};

}  // namespace orlimar
