#pragma once

#include <functional>

#include "rules/deck.hpp"

namespace orlimar {

using NineCardDeck = Deck;

// What a Hazari deck needs to know, at each deal, of the player at seat 0.
struct DealFacts {
  bool isFirstLaunch = false;
  // The player has no experience yet.
  bool isFirstMatch = false;
  bool isPaidTable = false;
};

// Whether each of the four hands holds a troy, or a run whose values stand side by side once sorted.
bool IsCardSetOkToPlay(std::span<const Card> deck);

// Shapes what is dealt during one visit to a table: the tutorial's hands on the first launch, a strong hand in the
// first paid match, and otherwise a few reshuffles until every seat has something to play.
class HazariDeck : public Deck {
 public:
  // `endFirstLaunch` runs when the deck is destroyed, so that only the first table gets the tutorial's hands.
  HazariDeck(Random& random, std::function<DealFacts()> facts, std::function<void()> endFirstLaunch = {});
  HazariDeck(const HazariDeck&) = delete;
  ~HazariDeck() override;

  void ShuffleCards() override;

 private:
  void DealScriptedHand();
  void DealStrongHand();
  void DealPlayableHands();
  int DrawUnusedSet();
  // Returns to the built order with the named cards at its front.
  void StartWith(std::string_view names);

  std::function<DealFacts()> facts;
  std::function<void()> endFirstLaunch;
  std::vector<int> usedCardSet;
  // Shaped deals and reshuffles so far; never reset.
  int shuffleCount = 0;
};

}  // namespace orlimar
