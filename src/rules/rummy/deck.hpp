#pragma once

#include <optional>

#include "base/random.hpp"
#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

// A discard beyond this many pushes the oldest open card on to the recycle list.
inline constexpr int kOpenPileLimit = 5;
// A draw that leaves this many closed cards brings the recycle list back.
inline constexpr int kRecycleAt = 9;

// Both packs, each running spades, diamonds, clubs, hearts from ace to king, and then its printed joker.
Group CreateCards();

// The cards of one deal that are in no hand. Every pile is listed from the bottom up.
class IndianRummyDeck {
 public:
  // All 106 cards, shuffled, in the closed pile.
  explicit IndianRummyDeck(Random& random);
  // A prepared closed pile.
  IndianRummyDeck(Random& random, Group closedPile);

  const Group& HideCardDeck() const { return hideCardDeck; }
  const Group& OpenCardDeck() const { return openCardDeck; }
  // The recycle list.
  const Group& TempHideCardDeck() const { return tempHideCardDeck; }
  // The wild joker, once it is chosen.
  std::optional<IndianRummyCard> FixedJokerCard() const { return fixedJokerCard; }

  // Takes the top closed card. The bottom one is the wild joker and is never handed out.
  std::optional<IndianRummyCard> GetHideDeckCard();
  // Takes the top open card.
  std::optional<IndianRummyCard> GetOpenDeckCard();
  // These take one particular card; false if it is not there to be taken.
  bool RemoveHideCard(IndianRummyCard card);
  bool RemoveOpenCard(IndianRummyCard card);

  // A discard, or the first open card of the deal.
  void AddCardOpenDeck(IndianRummyCard card);

  // Makes the bottom closed card the wild joker and marks the jokers in the piles. The cards already dealt are for the
  // caller to mark, with MakeAllJokerCard.
  IndianRummyCard MakeJokerCard();

 private:
  void HideDeckRestart();

  Random& random;
  Group hideCardDeck;
  Group openCardDeck;
  Group tempHideCardDeck;
  std::optional<IndianRummyCard> fixedJokerCard;
};

}  // namespace orlimar::rummy
