/*
 * Values the best five of up to seven cards with bit masks instead of trying each choice of five.
 * BestHandValue takes one mask per suit, looks for a flush, then a straight, then repeated values,
 * and packs the category and the deciding values into a HandValue. Counts, straight tops and
 * highest values are read from a table indexed by the mask itself.
 */
#include "rules/poker/hand_value.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace orlimar::poker {
namespace {

using enum HandRanks;
using enum CardType;

// Indexed by the number of the category, so the order must be that of HandRanks.
constexpr std::array<std::string_view, 10> kCategoryNames = {
    "High Card", "Pair",       "Two Pairs",      "Three of a kind", "Straight",
    "Flush",     "Full House", "Four of a kind", "Straight Flush",  "Royal Flush"};

constexpr ValueMask kMaskCount = 1u << kCardsPerSuit;
constexpr ValueMask kAceBit = 1u << (kAce - kTwo);

// What the evaluator asks of a set of values, worked out for each such set at compile time.
struct MaskFacts {
  std::uint16_t count = 0;
  // The top card of the highest straight; empty without one.
  std::uint16_t straightTop = 0;
  // `highest[n]` keeps the n highest values.
  std::uint16_t highest[kHandSize + 1] = {};
};

constexpr ValueMask StraightTop(ValueMask values) {
  // Moving the values up one place frees bit 0 for the ace as the low card. A bit survives in
  // `tops` if it and the four below it are set: A, 2, 3, 4, 5 fills bits 0 to 4, leaves bit 4, and
  // the shift back gives bit 3, the five.
  const ValueMask ladder = values << 1 | (values & kAceBit ? 1 : 0);
  const ValueMask tops = ladder & ladder << 1 & ladder << 2 & ladder << 3 & ladder << 4;
  return tops == 0 ? 0 : std::bit_floor(tops) >> 1;
}

struct MaskTable {
  constexpr MaskTable() {
    for (ValueMask values = 1; values < kMaskCount; ++values) {
      // Clearing the lowest bit gives a smaller index, so that entry is already filled as long as
      // the loop counts upwards. Entry 0 keeps its zeros.
      const MaskFacts& withoutLowest = of[values & (values - 1)];
      MaskFacts& facts = of[values];
      facts.count = withoutLowest.count + 1;
      facts.straightTop = StraightTop(values);
      // A set with more than n values loses its lowest without changing the answer: the two
      // highest of 4, 9, K are those of 9, K.
      for (int n = 1; n <= kHandSize; ++n) facts.highest[n] = facts.count <= n ? values : withoutLowest.highest[n];
    }
  }

  MaskFacts of[kMaskCount];
};

constexpr MaskTable kFacts;

// The lookup is unchecked: `count` must be 0 to kHandSize and `values` below kMaskCount.
ValueMask Highest(int count, ValueMask values) { return kFacts.of[values].highest[count]; }

HandValue SuitedValue(ValueMask suited) {
  const ValueMask top = kFacts.of[suited].straightTop;
  if (top == 0) return {FLUSH, Highest(kHandSize, suited), 0};
  // The mask holds a single suit, so a straight within it is a straight flush.
  return {top == kAceBit ? ROYALFLUSH : STRAIGHTFLUSH, top, 0};
}

}  // namespace

std::string_view CategoryName(HandRanks category) { return kCategoryNames.at(static_cast<int>(category)); }

int HighestValue(ValueMask values) { return kTwo + static_cast<int>(std::bit_width(values)) - 1; }

int LowestValue(ValueMask values) { return kTwo + std::countr_zero(values); }

ValueMask CardSet::Values() const { return Values(CLUB) | Values(DIAMOND) | Values(HEART) | Values(SPADE); }

CardType CardSet::LongestSuit() const {
  CardType longest = CLUB;
  for (CardType suit : {DIAMOND, HEART, SPADE}) {
    // On a tie the earlier suit stays, and an empty set gives CLUB.
    if (Count(suit) > Count(longest)) longest = suit;
  }
  return longest;
}

int CardSet::Count(CardType suit) const { return kFacts.of[Values(suit)].count; }

void RequireStandardCards(std::span<const Card> cards) {
  if (!std::ranges::all_of(cards, &Card::IsStandard))
    throw std::invalid_argument("not poker cards: " + CardNames(cards));
}

HandValue BestHandValue(CardSet cards) {
  const ValueMask clubs = cards.Values(CLUB);
  const ValueMask diamonds = cards.Values(DIAMOND);
  const ValueMask hearts = cards.Values(HEART);
  const ValueMask spades = cards.Values(SPADE);

  // Seven cards that hold a flush or a straight have no room for a full house or four of a kind.
  if (kFacts.of[clubs].count >= kHandSize) return SuitedValue(clubs);
  if (kFacts.of[diamonds].count >= kHandSize) return SuitedValue(diamonds);
  if (kFacts.of[hearts].count >= kHandSize) return SuitedValue(hearts);
  if (kFacts.of[spades].count >= kHandSize) return SuitedValue(spades);
  const ValueMask held = clubs | diamonds | hearts | spades;
  if (const ValueMask top = kFacts.of[held].straightTop) return {STRAIGHT, top, 0};

  // The suits are split into two groups of two. A value is held twice if both suits of one group
  // have it or each group has it; it is held thrice if one group has it in both suits and the
  // other in at least one.
  const ValueMask heldTwice = (clubs & diamonds) | (hearts & spades) | ((clubs | diamonds) & (hearts | spades));
  const ValueMask heldThrice = (clubs & diamonds & (hearts | spades)) | (hearts & spades & (clubs | diamonds));
  if (heldThrice != 0) {
    if (const ValueMask four = clubs & diamonds & hearts & spades) return {FOUROFAKIND, four, Highest(1, held ^ four)};
    const ValueMask three = Highest(1, heldThrice);
    // A value held thrice is also in `heldTwice`. With three kings and three nines, the kings
    // become the three and the nines are left as the pair.
    if (heldTwice != three) return {FULLHOUSE, three, Highest(1, heldTwice ^ three)};
    return {THREEOFAKIND, three, Highest(2, held ^ three)};
  }

  // The three commonest categories are numbered by their pairs, which spares a branch that no processor could predict.
  const ValueMask pairs = Highest(2, heldTwice);
  const int pairCount = kFacts.of[pairs].count;
  // The cast needs the first three categories to stay 0, 1 and 2. A third pair competes as a
  // kicker: aces, kings and queens paired beside a five give aces and kings with the queen.
  return {static_cast<HandRanks>(pairCount), pairs, Highest(kHandSize - 2 * pairCount, held ^ pairs)};
}

}  // namespace orlimar::poker
