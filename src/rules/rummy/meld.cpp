/*
 * Decides whether a group of cards is a meld and of which kind. ClassifyMeld turns down small
 * groups and doubles, then tries a natural sequence, a sequence with jokers and a set, in that
 * order. Sequences are tested on a bit mask of values, where GapCount finds the holes that jokers
 * would have to fill.
 */
#include "rules/rummy/meld.hpp"

#include <algorithm>
#include <bit>
#include <functional>

namespace orlimar::rummy {
namespace {

// One bit for each value that is present.
unsigned ValueBits(GroupView cards, Ace ace) {
  unsigned bits = 0;
  for (IndianRummyCard card : cards) {
    bits |= 1u << (ace == Ace::kHigh && card.cardValue == kLowAce ? kAce : card.cardValue);
  }
  return bits;
}

// The cards, each taken at its face, make a sequence once `jokers` more are added.
bool SequenceCheck(GroupView cards, int jokers) {
  // Twins share one bit, so fewer bits than cards means a repeated value.
  const bool distinct = std::popcount(ValueBits(cards, Ace::kLow)) == std::ssize(cards);
  return distinct && SameTypeCardCheck(cards) &&
         std::min(GapCount(cards, Ace::kLow), GapCount(cards, Ace::kHigh)) <= jokers;
}

}  // namespace

Meld ClassifyMeld(GroupView cards) {
  if (cards.size() < kSmallestMeld || DoubleCardCheck(cards)) return Meld::kNone;
  // Wild cards count at their face here, so one in its own place keeps the sequence natural.
  if (SequenceCheck(cards, 0)) return Meld::kNaturalSequence;
  const Group naturals = NaturalCards(cards);
  if (SequenceCheck(naturals, static_cast<int>(cards.size() - naturals.size()))) return Meld::kJokerSequence;
  // Equal values are enough for a set: DoubleCardCheck has already ruled out two natural cards of
  // one suit.
  return cards.size() <= kLargestSet && IsSameValueCards(naturals) ? Meld::kSet : Meld::kNone;
}

bool OpenDeckCheck(GroupView cards) { return ClassifyMeld(cards) != Meld::kNone; }

Group NaturalCards(GroupView cards) {
  Group naturals(cards.begin(), cards.end());
  std::erase_if(naturals, [](IndianRummyCard card) { return card.jokerCard; });
  return naturals;
}

bool DoubleCardCheck(GroupView cards) {
  // Sorting puts twins side by side. Jokers are left out, so two equal wild cards are no double.
  const Group naturals = InSuitOrder(NaturalCards(cards));
  return std::ranges::adjacent_find(naturals, HasSameFace) != naturals.end();
}

bool SameTypeCardCheck(GroupView cards) {
  return std::ranges::adjacent_find(cards, std::not_equal_to{}, &IndianRummyCard::cardType) == cards.end();
}

bool IsSameValueCards(GroupView cards) {
  return std::ranges::adjacent_find(cards, std::not_equal_to{}, &IndianRummyCard::cardValue) == cards.end();
}

int GapCount(GroupView cards, Ace ace) {
  // With no bits set the formula below would go negative.
  if (cards.empty()) return 0;
  const unsigned bits = ValueBits(cards, ace);
  // Span less cards present: 5, 6 and 9 give 10 - 5 - 3 = 2, the missing 7 and 8.
  return static_cast<int>(std::bit_width(bits)) - std::countr_zero(bits) - std::popcount(bits);
}

}  // namespace orlimar::rummy
