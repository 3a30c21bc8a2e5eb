#pragma once

#include <vector>

#include "games/rummy/card_view.hpp"
#include "rules/rummy/deck.hpp"

namespace orlimar::rummy {

// The deck on screen: it makes the view of every card, and keeps the two piles looking as the deck lies.
class Piles : public Component {
 public:
  // To or from a pile.
  static constexpr float kFlightSeconds = 0.3f;

  Piles(Node& node, Node& closedPile, Node& openPile, IndianRummyDeck deck);

  const IndianRummyDeck& Deck() const { return deck; }
  CardView& ViewOf(IndianRummyCard card) const { return *views.at(card.Id()); }
  const std::vector<CardView*>& AllCards() const { return views; }

  // The top card, for a seat to take in. Old discards refill the closed pile, so neither is empty at a turn.
  CardView& GetHideDeckCard();
  CardView& GetOpenDeckCard();

  // A discard that flies to the open pile, and one that was dropped on it.
  void AddCardOpenDeck(CardView& card);
  void AddDragCardOpenDeck(CardView& card);

  // Turns up the first open card.
  Routine HideDackToOpenDeck(float delayTime);
  // Draws the bottom card out, shows it, and tucks it back askew.
  Routine MakeJokerCard(float delayTime);

  Node& openCardDeckTran;
  // The wild joker has been shown.
  Signal<IndianRummyCard> jokersMarked;
  // A discard has lain long enough for the next turn to begin.
  Signal<> turnEnded;

 private:
  void PutOnOpenPile(CardView& card);
  void EndTurnAfter(float seconds);
  void StackClosedPile();
  void MakeAllJokerCard(IndianRummyCard wildJoker);

  Node& closedPile;
  IndianRummyDeck deck;
  std::vector<CardView*> views;  // by card id
};

}  // namespace orlimar::rummy
