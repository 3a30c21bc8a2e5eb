/*
 * Works out what a slip leaves free in the wallet and changes its amounts by doubling and halving;
 * a refused raise leaves the slip as it was.
 */
#include "rules/andar_bahar/betting.hpp"

#include <algorithm>

namespace orlimar::andar_bahar {
namespace {

int SetAside(int amount) { return amount > kLeastBet ? amount : 0; }

int LimitOf(Betting betting) { return betting == Betting::kFirst ? firstBidMaxLimit : secondBidMaxLimit; }

}  // namespace

int BetSlip::FreeCoins(int balance) const { return balance - SetAside(amounts.andar) - SetAside(amounts.bahar); }

RaiseResult BetSlip::Raise(Side side, int balance) {
  int& amount = amounts[side];
  if (amount >= LimitOf(betting)) return RaiseResult::kAtLimit;
  // Only the growth of the sum set aside must be free: going from 500 to 1000 takes 1000 coins, as
  // 500 set nothing aside, and going from 1000 to 2000 takes another 1000.
  if (FreeCoins(balance) < SetAside(2 * amount) - SetAside(amount)) return RaiseResult::kTooFewCoins;
  amount *= 2;
  return RaiseResult::kRaised;
}

void BetSlip::Lower(Side side) { amounts[side] = std::max(amounts[side] / 2, kLeastBet); }

}  // namespace orlimar::andar_bahar
