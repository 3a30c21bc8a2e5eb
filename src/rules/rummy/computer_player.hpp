#pragma once

// What a computer player draws and discards. It sees its hand only as AiCardsCheck groups it.

#include <optional>

#include "base/random.hpp"
#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

enum class DrawChoice { kClosedCard, kOpenCardThatFits, kOpenCardThatLowersScore };

// `score` is that of the seat's last check.
DrawChoice ChooseDraw(GroupView playerCards, int score, IndianRummyCard openCard);

// The open card is a joker, or is no twin of a held card and makes a meld of a group that is none.
bool OpenDeckCheck(GroupView playerCards, IndianRummyCard openCard);

// The discard from a hand of 14: the highest of the cards that match nothing, and never `lastAddCard`, the open card
// last taken for its score. A hand with nothing to spare is left in value order.
IndianRummyCard AI_SelectCard(Group& playerCards, std::optional<IndianRummyCard> lastAddCard, Random& random);

// The groups that the hand is scored in; none is empty.
Groups ComputerGroups(GroupView playerCards);

}  // namespace orlimar::rummy
