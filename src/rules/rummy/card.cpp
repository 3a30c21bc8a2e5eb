/*
 * Gives rummy cards their points, identity, order and joker marks, and converts them to and from
 * the faces of the other games. Identity rests on Id, which ignores the joker mark, so Contains
 * and Without still find a card after MakeAllJokerCard has marked it and never confuse it with its
 * twin. The sorting and filtering helpers work on copies; MakeAllJokerCard alone changes the cards
 * it is given.
 */
#include "rules/rummy/card.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

namespace orlimar::rummy {
namespace {

using Suit = IndianRummyCard::CardType;

constexpr int kHighestPoint = 10;
// By this game's suit numbers.
constexpr std::array kFaceSuits = {CardType::SPADE, CardType::DIAMOND, CardType::CLUB, CardType::HEART, CardType::NONE};

}  // namespace

int IndianRummyCard::Point() const {
  if (jokerCard) return 0;
  return cardValue == kLowAce ? kHighestPoint : std::min(cardValue, kHighestPoint);
}

// Must number cards in the order CreateCards builds them. The king of hearts in pack 1 is 53 + 3 *
// 13 + 13 - 1 = 104, and that pack's printed joker is 53 + 52 = 105.
int IndianRummyCard::Id() const {
  const int inPack = IsPrintedJoker() ? kDeckSize : static_cast<int>(cardType) * kCardsPerSuit + cardValue - kLowAce;
  return deckIndex * (kCardCount / kPackCount) + inPack;
}

Card IndianRummyCard::Face() const {
  return {kFaceSuits.at(static_cast<int>(cardType)), cardValue == kLowAce ? kAce : cardValue};
}

// An ace is stored as 1 whichever way it comes in. Only printed jokers start out marked; wild
// cards get their mark later, from MakeAllJokerCard.
IndianRummyCard CardSetup(Suit suit, int value, int deckIndex) {
  return {.cardType = suit,
          .cardValue = value == kAce ? kLowAce : value,
          .deckIndex = deckIndex,
          .jokerCard = suit == Suit::Joker};
}

IndianRummyCard CardWithFace(Card face, int deckIndex) {
  // The position in kFaceSuits is the enumerator's number, so the table must stay in the order of
  // CardType. Face reads it the other way.
  const auto suit = static_cast<Suit>(std::ranges::find(kFaceSuits, face.suit) - kFaceSuits.begin());
  return CardSetup(suit, face.value, deckIndex);
}

bool HasSameFace(IndianRummyCard a, IndianRummyCard b) {
  return a.cardType == b.cardType && a.cardValue == b.cardValue;
}

bool Contains(GroupView cards, IndianRummyCard card) { return std::ranges::find(cards, card) != cards.end(); }

Group Without(GroupView cards, GroupView removed) {
  Group rest(cards.begin(), cards.end());
  std::erase_if(rest, [removed](IndianRummyCard card) { return Contains(removed, card); });
  return rest;
}

Group Flatten(const Groups& groups) {
  Group cards;
  for (const Group& group : groups) cards.insert(cards.end(), group.begin(), group.end());
  return cards;
}

// Printed jokers come last because Joker is the last enumerator.
Group InSuitOrder(GroupView cards) {
  Group sorted(cards.begin(), cards.end());
  std::ranges::stable_sort(sorted, {}, [](IndianRummyCard card) { return std::pair(card.cardType, card.cardValue); });
  return sorted;
}

Group InValueOrder(GroupView cards) {
  Group sorted(cards.begin(), cards.end());
  std::ranges::stable_sort(sorted, {}, &IndianRummyCard::cardValue);
  return sorted;
}

int GetSumScore(GroupView cards) {
  int sum = 0;
  for (IndianRummyCard card : cards) sum += card.Point();
  return sum;
}

void MakeAllJokerCard(std::span<IndianRummyCard> cards, IndianRummyCard wildJoker) {
  const int wildValue = wildJoker.IsPrintedJoker() ? kLowAce : wildJoker.cardValue;
  // Each mark is overwritten, not added to, so marking again with another wild joker clears the
  // old wild cards.
  for (IndianRummyCard& card : cards) card.jokerCard = card.IsPrintedJoker() || card.cardValue == wildValue;
}

std::ostream& operator<<(std::ostream& out, IndianRummyCard card) {
  return out << card.Face() << (card.jokerCard && !card.IsPrintedJoker() ? "*" : "");
}

}  // namespace orlimar::rummy
