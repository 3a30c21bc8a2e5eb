/*
 * Reduces three cards to one comparable number and reads the combination back from such a number.
 * Classify sorts the values and picks the kind, and GetCombinationValue passes both to the game's
 * formula; the functions for groups of four and for rows build on that. CombinationOf sees only
 * the number, so formula and tiers must keep the kinds apart.
 */
#include "rules/leads/combination.hpp"

#include <algorithm>

namespace orlimar {
namespace {

// Indexed by the number of a Combination, so the order must follow that enum.
constexpr std::array<std::string_view, 6> kNames = {"High-Card", "Pair", "Color", "Run", "Color-Run", "Troy"};

Triple Classify(Card a, Card b, Card c) {
  const int high = std::max({a.value, b.value, c.value});
  const int low = std::min({a.value, b.value, c.value});
  const int middle = a.value + b.value + c.value - high - low;
  const bool color = a.suit == b.suit && b.suit == c.suit;

  // The kinds overlap, so the order of the tests decides: a run in one suit is also a color, and
  // three equal values would also pass as a pair.
  if (high == low) return {Combination::kTroy, high, middle, low};
  if (IsRun(high, middle, low)) return {color ? Combination::kColorRun : Combination::kRun, high, middle, low};
  if (color) return {Combination::kColor, high, middle, low};
  if (high == middle) return {Combination::kPair, high, middle, low};
  // The pair goes first and the odd card last, whatever their sizes: K 5 5 gives 5, 5, 13.
  if (middle == low) return {Combination::kPair, middle, low, high};
  return {Combination::kHighCard, high, middle, low};
}

}  // namespace

float GetCombinationValue(const LeadGame& game, Card a, Card b, Card c) {
  if (!a.IsStandard() || !b.IsStandard() || !c.IsStandard()) return 0;
  const Triple triple = Classify(a, b, c);
  return game.formula(triple, game.Tier(triple.combination));
}

BestThree BestThreeOfFour(const LeadGame& game, std::span<const Card, 4> cards) {
  const auto without = [&](int leftOut) {
    // Steps over the card left out: with `leftOut` 1, the three kept are cards 0, 2 and 3.
    const auto kept = [&](int i) { return cards[i < leftOut ? i : i + 1]; };
    return BestThree{GetCombinationValue(game, kept(0), kept(1), kept(2)), leftOut};
  };
  // The first of equal maxima is returned, so listing 3 first settles ties in favour of dropping
  // the later card.
  return std::ranges::max({without(3), without(2), without(1), without(0)}, {}, &BestThree::value);
}

float GroupValue(const LeadGame& game, std::span<const Card> group) {
  if (group.size() < kGroupSize) return 0;
  if (group.size() == kGroupSize + 1) return BestThreeOfFour(game, group.first<4>()).value;
  return GetCombinationValue(game, group[0], group[1], group[2]);
}

std::vector<float> GroupValues(const LeadGame& game, std::span<const Card> row) {
  const std::size_t lastSize = game.GroupSize(game.LeadCount() - 1);
  std::vector<float> values;
  while (row.size() >= kGroupSize) {
    // The last group is known by the number of cards remaining, which still works after groups
    // have left the front. With a last size of 4, 13 cards split at 13, 10, 7 and 4 remaining into
    // 3, 3, 3 and 4.
    const std::size_t size = row.size() == lastSize ? lastSize : kGroupSize;
    values.push_back(GroupValue(game, row.first(size)));
    row = row.subspan(size);
  }
  return values;
}

// No card is lower than a two, so each combination's values start at twice its tier.
Combination CombinationOf(const LeadGame& game, double value) {
  using enum Combination;
  // Tried from the strongest down, since a strong value clears the lower thresholds too.
  for (Combination combination : {kTroy, kColorRun, kRun, kColor, kPair}) {
    if (value >= kTwo * game.Tier(combination)) return combination;
  }
  return kHighCard;
}

std::string_view CombinationName(Combination combination) { return kNames[static_cast<int>(combination)]; }

std::string_view GetNameByCombo(const LeadGame& game, double value) {
  return CombinationName(CombinationOf(game, value));
}

}  // namespace orlimar
