#pragma once

#include "rules/deck.hpp"
#include "rules/teen_patti/hand.hpp"

namespace orlimar::teen_patti {

using TeenPattieCard = Card;
inline constexpr int DISTRIBUTION_PER_PLAYER = kHandSize;

// Clubs to spades, each from the two up to the ace.
class TeenPattieDeck : public Deck {
 public:
  using Deck::Deck;

  // Consecutive cards of the deck as it lies.
  std::vector<Card> HandOf(int seat) const;

 private:
  std::vector<Card> Build() override;
};

struct TeenPattieUtility {
  // Highest value first. The middle card is the pivot, and goes before others of its value.
  static Cards QuickSort(Cards cards);
};

}  // namespace orlimar::teen_patti
