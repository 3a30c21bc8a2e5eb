/*
 * Checks where a computer player draws from and which card it throws back. Hands are written as
 * text, parsed by the written_cards helpers and passed to ChooseDraw or AI_SelectCard. Two tests
 * compare exact answers from tables; the last deals hands from shuffled decks and checks a rule
 * that must hold for any card taken.
 */
#include "rules/rummy/computer_player.hpp"

#include <gtest/gtest.h>

#include "rules/rummy/deck.hpp"
#include "rules/rummy/hand.hpp"
#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

TEST(RummyComputerPlayer, TakesTheOpenCardOnlyWhenItHelps) {
  using enum DrawChoice;
  const struct {
    const char* handAndOpenCard;
    DrawChoice choice;
  } cases[] = {
      {"4S 5S 9D KH | 6S", kOpenCardThatLowersScore},
      {"4S 9D KH | joker", kOpenCardThatFits},
      {"9S 9D 2C KH | 9H", kOpenCardThatFits},  // a set, which still counts without lives
      {"4S 5S 9D KH | 2C", kClosedCard},
      {"9S 9D 2C KH | 9D", kClosedCard},
  };
  for (const auto& [text, choice] : cases) {
    // The bar parts the text into two groups, so cards[0] is the hand and cards[1][0] the open
    // card.
    const Groups cards = ReadGroups(text);
    EXPECT_EQ(ChooseDraw(cards[0], CheckCard(ComputerGroups(cards[0])).score, cards[1][0]), choice) << text;
  }
}

TEST(RummyComputerPlayer, DiscardsTheHighestCardThatMatchesNothing) {
  const struct {
    const char *hand, *lastAddCard, *discard;
  } cases[] = {
      {"JS QS KS 2D 9C 5H", "", "9C"},        {"JS QS KS 2D 9C 5H", "9C", "5H"}, {"2S 3S 4S 6D KC* 9H", "", "9H"},
      {"2S 3S 4S 9D KC*", "", "KC*"},      // a single candidate is passed over for the last loose card
      {"2S 3S 4S 9D 10D 10H", "", "10H"},  // likewise
      {"9S 10S JS 2D 3D 4D 6H 7H", "", "7H"}, {"9S 10S JS", "", "JS"},
  };
  Random random(1);
  for (const auto& [text, last, discard] : cases) {
    Group hand = Read(text);
    // An empty text means that no card was just taken. With 9C as the card taken, the same hand
    // gives up 5H instead.
    const auto lastAddCard = *last ? std::optional(Read(last)[0]) : std::nullopt;
    EXPECT_EQ(Written({{AI_SelectCard(hand, lastAddCard, random)}}), discard) << text;
  }
}

TEST(RummyComputerPlayer, NeverThrowsBackTheCardItTookForItsScore) {
  Random random(5);
  for (int deal = 0; deal < 100; ++deal) {
    IndianRummyDeck deck(random);
    deck.MakeJokerCard();
    Group hand;
    // The `<=` deals one card more than a hand holds, as after a draw and before the discard.
    for (int i = 0; i <= kHandSize; ++i) hand.push_back(*deck.GetHideDeckCard());
    // Walks a copy, so the loop does not depend on what the call does to `hand`.
    for (IndianRummyCard taken : Group(hand)) {
      const IndianRummyCard discard = AI_SelectCard(hand, taken, random);
      ASSERT_NE(discard, taken) << Written({hand});
      ASSERT_TRUE(Contains(hand, discard));
    }
  }
}

}  // namespace
}  // namespace orlimar::rummy
