#pragma once

#include "rules/card.hpp"

namespace orlimar {

// A card with the slot that it is meant for, while that differs from its position in the list.
struct SlottedCard {
  Card card;
  int indexPerHand = 0;
};

// Every card with its present position as its slot.
std::vector<SlottedCard> RefreshIndexPerHand(std::span<const Card> hand);

// Gives the three cards from `previousSetIndex` the three slots from `newStartIndex`. Throws std::out_of_range.
void AssignNewIndex(std::vector<SlottedCard>& hand, int previousSetIndex, int newStartIndex);

// The cards in the order of their slots. One whose slot is outside the hand, or already taken, is left out.
Cards RearrangeViaUIIndex(std::span<const SlottedCard> hand);

// Writes the hand to the debug log.
void PrintCards(std::span<const Card> hand);

}  // namespace orlimar
