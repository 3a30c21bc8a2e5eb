/*
 * Copies cards from the front of the deck, up to and including the first that repeats the opening
 * card's value.
 */
#include "rules/andar_bahar/deal.hpp"

#include <stdexcept>

namespace orlimar::andar_bahar {

Deal DistributeCards(std::span<const Card> deck, Side firstSide) {
  Deal deal{.firstSide = firstSide};
  for (Card card : deck) {
    deal.cards.push_back(card);
    // The index check keeps the main card from matching itself.
    if (deal.LastIndex() > 0 && card.value == deal.MainCard().value) return deal;
  }
  throw std::invalid_argument("no card in the deck matches the main card");
}

}  // namespace orlimar::andar_bahar
