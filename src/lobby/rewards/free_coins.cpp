/*
 * Pays coins for a watched advert and lowers the amount for the next one. A press checks that an
 * advert is loaded, fixes the amount and starts the advert; its callback leads to Reward, which
 * stores the next amount and sends the coins flying. The preferences hold the current amount, and
 * a key named after the date marks a day on which an advert was started.
 */
#include "lobby/rewards/free_coins.hpp"

#include "account/coins/coin_system.hpp"
#include "lobby/rewards/rewarded_advert.hpp"
#include "lobby/rewards/timers.hpp"
#include "platform/device/preferences.hpp"
#include "rules/rewards.hpp"
#include "services/language/interface_texts.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kCoinsStart = FromWorld(Vec2(2.25f, -3));

}  // namespace

FreeCoins::FreeCoins(Node& root, Button& button, Label& amountText, CoinDisplay& coins)
    : Component(root), dailyFreeCoin(button), amountText(amountText), coins(coins) {
  WithClick(button).OnClick(*this, [this] { GetFreeCoinDaily(); });
}

void FreeCoins::GetFreeCoinDaily() {
  RestButton(dailyFreeCoin);
  LogEvent("FreeCoin_button_clicked");
  if (!AdManager::Instance()->LoadRewardedAd()) {
    LogEvent("FreeCoin_ad_not_available");
    return SayNoAdvert();
  }
  LogEvent("FreeCoin_ad_loaded");
  // Shared by every copy of the callback, so that a repeated notice pays nothing.
  const auto token = std::make_shared<bool>(true);
  // The amount is fixed as the advert starts, so a day that ends meanwhile doesn't change what is
  // paid.
  WatchAdvert(*this, [this, token, amount = FreeCoinAmount()] {
    if (std::exchange(*token, false)) Reward(amount);
  });
}

void FreeCoins::Reward(int amount) {
  const int balance = CoinSystem::Instance()->GetBalance();
  DeductFreeCoinAmount(amount);
  LogEvent("FreeCoin_ad_fully_watched", {{"total_coin", balance}, {"added_coin", amount}});
  coins.CoinFlyByAnimation({.from = kCoinsStart, .amount = amount, .previous = balance});
}

int FreeCoins::GetDailyFreeCoinAmount() {
  auto& preferences = Use<Preferences>();
  // Until the day is marked, reading the amount puts it back to the first one. This also overrides
  // a lowered amount stored just after midnight.
  if (!preferences.HasKey(Today()) || !preferences.HasKey(dailyFreeCoinAmountKey)) {
    preferences.SetInt(dailyFreeCoinAmountKey, rewards::kFirstFreeCoins);
  }
  return preferences.GetInt(dailyFreeCoinAmountKey, rewards::kLeastFreeCoins);
}

int FreeCoins::FreeCoinAmount() {
  // Must come before the mark; otherwise the new day would look begun and keep yesterday's lowered
  // amount.
  const int amount = GetDailyFreeCoinAmount();
  Use<Preferences>().SetInt(Today(), 1);
  return amount;
}

void FreeCoins::DeductFreeCoinAmount(int coinAmount) {
  Use<Preferences>().SetInt(dailyFreeCoinAmountKey, rewards::NextFreeCoins(coinAmount));
  ShowAmount();
}

void FreeCoins::ShowAmount() { InterfaceTexts::SetDailyFreeCoinAmountText(amountText, GetDailyFreeCoinAmount()); }

std::string FreeCoins::Today() const { return DayMonthYear(Use<Clock>().Now()); }

}  // namespace orlimar
