/*
 * Turns a table's fee into prizes and pots, capped at the largest int.
 */
#include "rules/leads/stakes.hpp"

#include <algorithm>
#include <limits>

namespace orlimar {
namespace {

constexpr int kFeesInAPot = 4;
constexpr int kFeesInFirstPrize = 3;

int Times(int fee, long long count) {
  return static_cast<int>(std::min<long long>(fee * count, std::numeric_limits<int>::max()));
}

}  // namespace

int HazariPrize(int entryFee, int position) {
  if (position == 1) return Times(entryFee, kFeesInFirstPrize);
  return position == 2 ? entryFee : 0;
}

// 1LL widens the sum before it could overflow. A cost of 50 after two draws gives 50 * 12 = 600.
int NineCardPot(int perHandCost, int drawsInARow) { return Times(perHandCost, (drawsInARow + 1LL) * kFeesInAPot); }

}  // namespace orlimar
