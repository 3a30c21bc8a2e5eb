#pragma once

#include <iosfwd>
#include <span>
#include <vector>

#include "rules/card.hpp"

namespace orlimar::rummy {

inline constexpr int kPackCount = 2;
inline constexpr int kLowAce = 1;
// Each pack has one printed joker.
inline constexpr int kCardCount = kPackCount * (kDeckSize + 1);

// One of the 106 cards, passed by value. Suits and the ace are numbered differently than in the other games.
struct IndianRummyCard {
  enum class CardType { Spades, Diamonds, Clubs, Hearts, Joker };

  CardType cardType = CardType::Joker;
  // 1 for the ace up to 13 for the king, 0 for a printed joker. An ace stays 1 even where it follows a king.
  int cardValue = kJoker;
  // The pack it came from.
  int deckIndex = 0;
  // A printed joker, or a card of the wild value.
  bool jokerCard = true;

  bool IsPrintedJoker() const { return cardType == CardType::Joker; }
  // Penalty points: the value from two to nine, otherwise ten; nothing for any joker.
  int Point() const;
  // Tells the 106 cards apart: the place, from 0, in the unshuffled deck.
  int Id() const;
  // The same face among the cards of the other games, for drawing it.
  Card Face() const;

  // The same piece of card, whether or not it has been marked as a joker since.
  friend bool operator==(IndianRummyCard a, IndianRummyCard b) { return a.Id() == b.Id(); }
};

// Cards that lie together: a group, a whole hand or a pile.
using Group = std::vector<IndianRummyCard>;
using Groups = std::vector<Group>;
using GroupView = std::span<const IndianRummyCard>;

IndianRummyCard CardSetup(IndianRummyCard::CardType suit, int value, int deckIndex);
IndianRummyCard CardWithFace(Card face, int deckIndex = 0);

// The same suit and value: one card, or its twin from the other pack.
bool HasSameFace(IndianRummyCard a, IndianRummyCard b);
bool Contains(GroupView cards, IndianRummyCard card);
// `cards` less `removed`, in their order.
Group Without(GroupView cards, GroupView removed);
// The cards of all groups, group by group.
Group Flatten(const Groups& groups);
// By suit and then by value; equal cards keep their order.
Group InSuitOrder(GroupView cards);
// By value alone; equal values keep their order.
Group InValueOrder(GroupView cards);
int GetSumScore(GroupView cards);

// Makes jokers of the cards that have the wild joker's value, or of the aces if it is a printed joker.
void MakeAllJokerCard(std::span<IndianRummyCard> cards, IndianRummyCard wildJoker);

// "AS" or "joker"; a wild card is starred, as in "7H*".
std::ostream& operator<<(std::ostream& out, IndianRummyCard card);

}  // namespace orlimar::rummy
