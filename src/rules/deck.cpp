/*
 * Builds the unshuffled deck, pushing each ace ahead of the loop because its value of 14 would
 * otherwise place it after the king.
 */
#include "rules/deck.hpp"

namespace orlimar {

Cards StandardDeck() {
  Cards cards;
  cards.reserve(kDeckSize);
  for (CardType suit : {CardType::CLUB, CardType::DIAMOND, CardType::HEART, CardType::SPADE}) {
    cards.push_back({suit, kAce});
    for (int value = kTwo; value <= kKing; ++value) cards.push_back({suit, value});
  }
  return cards;
}

}  // namespace orlimar
