/*
 * Describes one group of cards for display as a type, a name and a point total. GetGroupType tries
 * the aces low and then high, using the checks from meld.hpp, and the record's constructor stores
 * the result beside a copy of the cards.
 */
#include "rules/rummy/card_group.hpp"

#include <array>

#include "rules/rummy/meld.hpp"

namespace orlimar::rummy {
namespace {

using enum RummyCardGroupType;

constexpr int kMostJokersInSequence = 4;
// Indexed by the enumerator's number, so both lists must keep the same order.
constexpr std::array<std::string_view, 8> kGroupNames = {"NOT_CORRENT",    "FRIST_LIFE_NEEDED", "SECOND_LIFE_NEEDED",
                                                         "FRIST_LIFE",     "SECOND_LIFE",       "SET",
                                                         "IMPURE_SEQUNCE", "PURE_SEQUNCE"};

RummyCardGroupType GroupTypeCheck(GroupView cards, Ace ace) {
  if (cards.size() < kSmallestMeld || DoubleCardCheck(cards)) return NOT_CORRENT;
  const Group naturals = NaturalCards(cards);
  const int jokers = static_cast<int>(cards.size() - naturals.size());
  const int gaps = GapCount(naturals, ace);
  if (gaps == 0 && SameTypeCardCheck(cards)) return PURE_SEQUNCE;
  // The 5 and 7 of hearts with one joker have one gap and pass; the 5 and 6 with an off-suit joker
  // have none and do not.
  if (gaps > 0 && gaps <= jokers && jokers <= kMostJokersInSequence && SameTypeCardCheck(naturals)) {
    return IMPURE_SEQUNCE;
  }
  return cards.size() <= kLargestSet && IsSameValueCards(naturals) ? SET : NOT_CORRENT;
}

}  // namespace

RummyCardGroupType GetGroupType(GroupView cards) {
  const RummyCardGroupType acesLow = GroupTypeCheck(cards, Ace::kLow);
  return acesLow != NOT_CORRENT ? acesLow : GroupTypeCheck(cards, Ace::kHigh);
}

IndianRummyCardGroup::IndianRummyCardGroup(GroupView cards)
    : GroupType(GetGroupType(cards)), TotalPoint(GetSumScore(cards)), Cards(cards.begin(), cards.end()) {
  // Set in the body because GroupName is declared before GroupType, and an initializer would read
  // the type too early.
  GroupName = kGroupNames[static_cast<int>(GroupType)];
}

}  // namespace orlimar::rummy
