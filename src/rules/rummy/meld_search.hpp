#pragma once

// How a computer player groups its hand: one greedy pass, which may miss melds and may form groups that are none.

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

// Sequences, then sets, then chains of cards two apart, each from the cards that are left. The last group, which is
// there even when empty, holds the rest in the order given.
Groups AiCardsCheck(GroupView playerCards);

// The three searches. Each finds runs of two or more neighbours, and gives those of two a spare joker while any last.
// A run that reaches the last of the sorted cards is noticed only when there is no other.
Groups AutoSequenceCards(GroupView cards);
Groups AutoSetCards(GroupView cards);
Groups AutoSequenceTwoCards(GroupView cards);

// One suit and one value apart, or an ace beside a queen or a king.
bool SequenceCard(IndianRummyCard card1, IndianRummyCard card2);
// One value, or two jokers.
bool SetCard(IndianRummyCard card1, IndianRummyCard card2);

}  // namespace orlimar::rummy
