/*
 * Ranks a three-card hand and turns it into a value that can be compared. The tests by value work
 * on a sorted copy from ValuesHighestFirst, so the order of the cards plays no part. RankOf
 * combines the tests into one rank, and ValueOf joins its strength with a number that orders hands
 * of the same rank.
 */
#include "rules/teen_patti/hand.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "rules/run.hpp"

namespace orlimar::teen_patti {
namespace {

void RequireFullHand(std::span<const Card> hand) {
  if (hand.size() != kHandSize) throw std::invalid_argument("a Teen Patti hand has three cards");
}

std::array<int, kHandSize> ValuesHighestFirst(std::span<const Card> hand) {
  // The check must come first, as the next line reads three cards unconditionally.
  RequireFullHand(hand);
  std::array values = {hand[0].value, hand[1].value, hand[2].value};
  std::ranges::sort(values, std::greater{});
  return values;
}

}  // namespace

std::string_view RankName(HandRank rank) {
  switch (rank) {
    case HandRank::kTrail:
      return "Trail";
    case HandRank::kStraightFlush:
      return "Straight Flush";
    case HandRank::kRun:
      return "Run";
    case HandRank::kColor:
      return "Color";
    case HandRank::kPair:
      return "Pair";
    case HandRank::kHighCard:
      // There is no default case, so a compiler can warn when a new rank is not handled here.
      break;
  }
  return "High Card";
}

bool IsSameRank(std::span<const Card> hand) {
  const auto [high, middle, low] = ValuesHighestFirst(hand);
  // The values are sorted, so if the ends are equal the middle is too.
  return high == low;
}

bool IsSameSuit(std::span<const Card> hand) {
  RequireFullHand(hand);
  return hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit;
}

bool IsConsecutiveCard(std::span<const Card> hand) {
  const auto [high, middle, low] = ValuesHighestFirst(hand);
  return IsRun(high, middle, low);
}

bool IsPair(std::span<const Card> hand) {
  const auto [high, middle, low] = ValuesHighestFirst(hand);
  // Sorting puts equal values side by side, so the two ends need no comparison.
  return high == middle || middle == low;
}

HandRank RankOf(std::span<const Card> hand) {
  // The trail has to be ruled out first, because IsPair accepts it as well.
  if (IsSameRank(hand)) return HandRank::kTrail;
  if (IsConsecutiveCard(hand)) return IsSameSuit(hand) ? HandRank::kStraightFlush : HandRank::kRun;
  if (IsSameSuit(hand)) return HandRank::kColor;
  return IsPair(hand) ? HandRank::kPair : HandRank::kHighCard;
}

std::string_view GetPlayerCardRank(std::span<const Card> hand) { return RankName(RankOf(hand)); }

int GetCardStrength(std::span<const Card> hand) { return static_cast<int>(RankOf(hand)); }

int GetSortedCardTotalValue(std::span<const Card> hand) {
  auto [first, second, third] = ValuesHighestFirst(hand);
  // A pair below its kicker is brought to the front: 9, 5, 5 becomes 5, 5, 9 and gives 5000 + 500
  // + 90 = 5590. Unswapped, the kicker would outweigh the pair. For a trail the swap changes
  // nothing.
  if (second == third) std::swap(first, third);
  return 1000 * first + 100 * second + 10 * third;
}

// Strength is the first member and so is compared first; the tie value counts only between hands
// of one rank.
HandValue ValueOf(std::span<const Card> hand) { return {GetCardStrength(hand), GetSortedCardTotalValue(hand)}; }

}  // namespace orlimar::teen_patti
