#pragma once

#include <array>
#include <span>

#include "base/random.hpp"

// The coins that the lobby gives away.
namespace orlimar::rewards {

inline constexpr int kDailyBonus = 5000;
inline constexpr std::array kWheelPrizes{100, 200, 300, 500, 1000, 2000, 5000, 10000};
inline constexpr std::array kWheelWeights{25, 22, 18, 15, 10, 6, 3, 1};
// A player with less gets help even when there is no advert to watch.
inline constexpr int kNearlyBroke = 200;

// The coins for leaving a level.
constexpr int LevelPassGiftCoinAmount(int levelNo) { return 200 * levelNo + 800; }

// An index, each as likely as its share of the weights. With no weight at all it is 0.
int PickByWeight(std::span<const int> weights, Random& random);

// A day's adverts pay 1500, 1000, 500, and from then on 100.
inline constexpr int kFirstFreeCoins = 1500;
inline constexpr int kLeastFreeCoins = 100;
constexpr int NextFreeCoins(int lastPaid) {
  constexpr int kStep = 500;
  return lastPaid > kStep ? lastPaid - kStep : kLeastFreeCoins;
}

}  // namespace orlimar::rewards
