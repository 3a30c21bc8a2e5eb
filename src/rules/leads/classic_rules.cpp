/*
 * Arranges a computer player's hand with a chance of spoiling it, and ranks seats by their totals.
 */
#include "rules/leads/classic_rules.hpp"

#include <algorithm>

#include "rules/leads/lead_util.hpp"

namespace orlimar {
namespace {

constexpr int kOutcomesPerMode = 5;
// Below this outcome the two weaker groups are spoiled; at it, all four; above it, none.
constexpr int kPlainSortOutcome = 2;

}  // namespace

void DoSortForBot(Cards& hand, BotMode mode, Random& random) {
  // Medium draws 0 to 4 and keeps the best arrangement on 3 and 4; Hard draws 0 to 9 and keeps it
  // on 3 to 9.
  const int outcome = random.Range(0, static_cast<int>(mode) * kOutcomesPerMode);
  if (outcome != kPlainSortOutcome) ArrangeBest(kHazari, hand);
  if (outcome > kPlainSortOutcome) return;
  const SortType type = random.Range(0, 2) == 0 ? SortType::BY_RANK : SortType::BY_COLOR;
  const int firstSorted = outcome == kPlainSortOutcome ? 0 : kHazari.GroupStart(2);
  HazariUtil::SortHazariCard(hand, type, firstSorted, SortOrder::DESCENDING);
  // The plain sort has mixed the groups' cards, so their strengths must be compared anew.
  OrderGroups(kHazari, hand);
}

int FinalPosition(std::span<const int> totals, int seat) {
  // Totals of 900, 700, 700 and 500 give places 1, 2, 2 and 4.
  return 1 + static_cast<int>(std::ranges::count_if(totals, [&](int total) { return total > totals[seat]; }));
}

bool HasWonHazari(std::span<const int> totals, int seat) {
  return totals[seat] >= HAZAR_VALUE && FinalPosition(totals, seat) == 1;
}

}  // namespace orlimar
