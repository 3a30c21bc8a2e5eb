#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/card.hpp"

namespace orlimar::poker {

inline constexpr int kHandSize = 5;
// The top card of the lowest straight, in which the ace counts as one.
inline constexpr int kLowestStraightTop = 5;

enum class HandRanks {
  HIGHCARD,
  PAIR,
  DOUBLEPAIR,
  THREEOFAKIND,
  STRAIGHT,
  FLUSH,
  FULLHOUSE,
  FOUROFAKIND,
  STRAIGHTFLUSH,
  ROYALFLUSH
};

// As shown to the player: "High Card", "Two Pairs", ...
std::string_view CategoryName(HandRanks category);

// A set of card values: bit 0 is the two, bit 12 the ace. Of two sets of one size, the greater number has the higher
// cards.
using ValueMask = std::uint32_t;

// The highest and the lowest card value in a set that is not empty.
int HighestValue(ValueMask values);
int LowestValue(ValueMask values);

// A set of standard cards, in one word.
class CardSet {
 public:
  constexpr CardSet() = default;
  constexpr explicit CardSet(std::span<const Card> cards) {
#pragma GCC unroll 7
    for (Card card : cards) *this = With(card);
  }

  [[nodiscard]] constexpr CardSet With(Card card) const {
    CardSet larger = *this;
    larger.bits |= std::uint64_t{1} << (static_cast<int>(card.suit) * kBitsPerSuit + card.value - kTwo);
    return larger;
  }
  constexpr ValueMask Values(CardType suit) const {
    return static_cast<std::uint16_t>(bits >> (static_cast<int>(suit) * kBitsPerSuit));
  }
  ValueMask Values() const;

  // A suit that no other outnumbers, and the number of its cards.
  CardType LongestSuit() const;
  int Count(CardType suit) const;

 private:
  static constexpr int kBitsPerSuit = 16;

  std::uint64_t bits = 0;
};

// Throws std::invalid_argument for what a CardSet cannot hold, such as a card that has not been dealt yet.
void RequireStandardCards(std::span<const Card> cards);

// What five cards are worth at a showdown. The better hand has the greater value; hands that split are equal.
class HandValue {
 public:
  constexpr HandValue() = default;
  constexpr HandValue(HandRanks category, ValueMask leading, ValueMask trailing)
      : key(static_cast<std::uint32_t>(category) << 2 * kCardsPerSuit | leading << kCardsPerSuit | trailing) {}

  constexpr HandRanks Category() const { return static_cast<HandRanks>(key >> 2 * kCardsPerSuit); }
  // The values compared first: the four, the three, the pair or pairs, a straight's top, or all five of a flush.
  constexpr ValueMask Leading() const { return key >> kCardsPerSuit & kEveryValue; }
  // The values compared next: the kickers (all five of a high card), or the pair of a full house.
  constexpr ValueMask Trailing() const { return key & kEveryValue; }
  // Ordered as the values are.
  constexpr std::uint32_t Key() const { return key; }

  friend constexpr auto operator<=>(HandValue, HandValue) = default;

 private:
  static constexpr ValueMask kEveryValue = (1u << kCardsPerSuit) - 1;

  std::uint32_t key = 0;
};

// The value of the best five among at most seven cards.
HandValue BestHandValue(CardSet cards);

}  // namespace orlimar::poker
