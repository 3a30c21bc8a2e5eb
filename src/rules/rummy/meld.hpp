#pragma once

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

inline constexpr int kSmallestMeld = 3;
inline constexpr int kLargestSet = 4;

enum class Meld { kNone, kSet, kJokerSequence, kNaturalSequence };

// The best that a group can pass for. The order of its cards plays no part.
Meld ClassifyMeld(GroupView cards);
// The group is a meld of any kind.
bool OpenDeckCheck(GroupView cards);

// The cards that are no jokers, in their order.
Group NaturalCards(GroupView cards);
// The group holds both copies of a natural card.
bool DoubleCardCheck(GroupView cards);
// All cards, jokers too, share one suit.
bool SameTypeCardCheck(GroupView cards);
// All cards, jokers too, share one value.
bool IsSameValueCards(GroupView cards);

enum class Ace { kLow, kHigh };
// How many values are missing between the lowest card and the highest.
int GapCount(GroupView cards, Ace ace);

}  // namespace orlimar::rummy
