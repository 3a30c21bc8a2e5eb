#pragma once

#include <iterator>
#include <utility>

#include "base/random.hpp"
#include "rules/card.hpp"

namespace orlimar {

// The house shuffle: one random cycle, so that no element stays where it was.
template <typename List>
void Randomize(List& list, Random& random) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[random.Range(0, i)]);
}

// The 52 cards, clubs to spades, each suit running ace, two, ... king.
Cards StandardDeck();

// A table's cards. A game with its own order or its own way of shuffling derives from it.
class Deck {
 public:
  explicit Deck(Random& random) : random(random) {}
  virtual ~Deck() = default;

  // Replaces the cards with a newly built set; the deck is empty until then.
  void Init() { cards = Build(); }
  virtual void ShuffleCards() { Randomize(cards, random); }

  const std::vector<Card>& Cards() const { return cards; }

 protected:
  virtual std::vector<Card> Build() { return StandardDeck(); }
  // Throws std::out_of_range for a position outside the deck.
  void Swap(int first, int second) { std::swap(cards.at(first), cards.at(second)); }

  Random& random;
  std::vector<Card> cards;
};

}  // namespace orlimar
