/*
 * Lays out the sorted deck, cuts hands from it by seat, and sorts cards by value.
 */
#include "rules/teen_patti/deal.hpp"

#include <algorithm>

namespace orlimar::teen_patti {

Cards TeenPattieDeck::Build() {
  std::vector<Card> built = StandardDeck();
  std::ranges::sort(built);
  return built;
}

Cards TeenPattieDeck::HandOf(int seat) const {
  std::vector<Card> hand;
  // Seat 2 holds the cards at 6, 7 and 8. A seat beyond the end of the deck throws.
  for (int i = 0; i < DISTRIBUTION_PER_PLAYER; ++i) hand.push_back(cards.at(seat * DISTRIBUTION_PER_PLAYER + i));
  return hand;
}

Cards TeenPattieUtility::QuickSort(Cards cards) {
  if (cards.size() < 2) return cards;
  const auto middle = cards.begin() + std::ssize(cards) / 2;
  const Card pivot = *middle;
  // With the pivot taken out, both parts are shorter than the input, so the recursion ends even
  // when all values are equal.
  cards.erase(middle);
  Cards greater;
  Cards rest;
  for (Card card : cards) (card.value > pivot.value ? greater : rest).push_back(card);
  Cards sorted = QuickSort(greater);
  sorted.push_back(pivot);
  for (Card card : QuickSort(rest)) sorted.push_back(card);
  return sorted;
}

}  // namespace orlimar::teen_patti
