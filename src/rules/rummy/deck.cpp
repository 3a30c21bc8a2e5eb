/*
 * Holds the closed pile, the open pile and the recycle list of one deal, and moves cards between
 * them. Discards enter the open pile, the oldest pass to the recycle list, and a shrinking closed
 * pile takes them back shuffled. The back of a pile is its top, and index 0 of the closed pile is
 * kept for the wild joker.
 */
#include "rules/rummy/deck.hpp"

#include <utility>

#include "rules/deck.hpp"

namespace orlimar::rummy {

Group CreateCards() {
  using enum IndianRummyCard::CardType;
  Group cards;
  for (int pack = 0; pack < kPackCount; ++pack) {
    for (const auto suit : {Spades, Diamonds, Clubs, Hearts}) {
      for (int value = kLowAce; value <= kKing; ++value) cards.push_back(CardSetup(suit, value, pack));
    }
    cards.push_back(CardSetup(Joker, kJoker, pack));
  }
  return cards;
}

IndianRummyDeck::IndianRummyDeck(Random& random) : IndianRummyDeck(random, CreateCards()) {
  Randomize(hideCardDeck, random);
}

// Keeps a reference to `random` for later shuffles, so it must outlive the deck.
IndianRummyDeck::IndianRummyDeck(Random& random, Group closedPile)
    : random(random), hideCardDeck(std::move(closedPile)) {}

std::optional<IndianRummyCard> IndianRummyDeck::GetHideDeckCard() {
  // A single remaining card is the wild joker, so the pile counts as empty.
  if (hideCardDeck.size() < 2) return std::nullopt;
  const IndianRummyCard top = hideCardDeck.back();
  // This may bring the recycle list back into the pile, which is why the top card was copied
  // first.
  RemoveHideCard(top);
  return top;
}

std::optional<IndianRummyCard> IndianRummyDeck::GetOpenDeckCard() {
  if (openCardDeck.empty()) return std::nullopt;
  const IndianRummyCard top = openCardDeck.back();
  openCardDeck.pop_back();
  return top;
}

bool IndianRummyDeck::RemoveHideCard(IndianRummyCard card) {
  // Before the wild joker is chosen the optional is empty and blocks no card.
  if (card == fixedJokerCard || std::erase(hideCardDeck, card) == 0) return false;
  if (hideCardDeck.size() == kRecycleAt) HideDeckRestart();
  return true;
}

bool IndianRummyDeck::RemoveOpenCard(IndianRummyCard card) { return std::erase(openCardDeck, card) > 0; }

void IndianRummyDeck::AddCardOpenDeck(IndianRummyCard card) {
  openCardDeck.push_back(card);
  // The sixth open card sends the bottom one to the recycle list, so five stay open.
  if (openCardDeck.size() <= kOpenPileLimit) return;
  tempHideCardDeck.push_back(openCardDeck.front());
  openCardDeck.erase(openCardDeck.begin());
}

IndianRummyCard IndianRummyDeck::MakeJokerCard() {
  // Throws std::out_of_range if the closed pile is empty.
  const IndianRummyCard bottom = hideCardDeck.at(0);
  for (Group* pile : {&hideCardDeck, &openCardDeck, &tempHideCardDeck}) MakeAllJokerCard(*pile, bottom);
  // Read again after the marking, so that the stored card carries its joker mark.
  fixedJokerCard = hideCardDeck.front();
  return *fixedJokerCard;
}

// The old discards go in just above the wild joker, so the cards that were already there are drawn first.
void IndianRummyDeck::HideDeckRestart() {
  Randomize(tempHideCardDeck, random);
  hideCardDeck.insert(hideCardDeck.begin() + 1, tempHideCardDeck.rbegin(), tempHideCardDeck.rend());
  tempHideCardDeck.clear();
}

}  // namespace orlimar::rummy
