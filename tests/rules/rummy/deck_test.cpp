/*
 * Follows the double pack through building, shuffling, dealing and play. The closed pile is
 * written bottom first: draws come from its end, while its first card settles which cards are wild
 * and stays where it is. Discards go to the open pile, whose oldest cards are set aside and later
 * slipped back under the closed cards. The tests check these moves pile by pile, then over a long
 * game.
 */
#include "rules/rummy/deck.hpp"

#include <gtest/gtest.h>

#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

TEST(RummyDeck, HoldsTwoPacksWithNoCardWhereItWasBuilt) {
  Random random(1);
  const Group built = CreateCards();
  const Group shuffled = IndianRummyDeck(random).HideCardDeck();
  ASSERT_EQ(built.size(), 106);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, built));
  for (int place = 0; place < kCardCount; ++place) {
    EXPECT_EQ(built[place].Id(), place);
    // A plain shuffle leaves one card in its old place on average, so it would fail here more
    // often than not.
    EXPECT_NE(shuffled[place], built[place]);
  }
  // In a suit, 2 to 9 add up to 44 and the ten, jack, queen, king and ace count 10 each. Four
  // suits in two packs make 8 * 94 = 752, and the other two of the 106 cards add nothing.
  EXPECT_EQ(GetSumScore(built), 8 * (44 + 5 * 10));
}

TEST(RummyDeck, TheBottomCardDecidesWhatIsWildAndIsNeverDrawn) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"7S AD joker 7H", "7S* AD joker | 7H*"},
      {"joker AD joker 7H", "joker AD* joker | 7H"},
      {"AS 7D joker AH", "AS* 7D joker | AH*"},
  };
  Random random(1);
  for (const auto& [pile, marked] : cases) {
    IndianRummyDeck deck(random, Read(pile));
    deck.AddCardOpenDeck(deck.GetHideDeckCard().value());
    // Must come after the top card is turned over, since the open card gets its mark too. A joker
    // at the bottom makes the aces wild.
    const IndianRummyCard wild = deck.MakeJokerCard();
    EXPECT_EQ(Written({deck.HideCardDeck(), deck.OpenCardDeck()}), marked);

    EXPECT_FALSE(deck.RemoveHideCard(wild));
    EXPECT_FALSE(deck.RemoveOpenCard(wild));
    // Three closed cards are left, but only two can be drawn; `&&` keeps the draws in order.
    EXPECT_TRUE(deck.GetHideDeckCard() && deck.GetHideDeckCard() && deck.GetOpenDeckCard());
    EXPECT_FALSE(deck.GetHideDeckCard());
    EXPECT_FALSE(deck.GetOpenDeckCard());
  }
}

TEST(RummyDeck, OldDiscardsReturnUnderTheLastNineClosedCards) {
  Random random(1);
  IndianRummyDeck deck(random, Read("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS"));
  for (IndianRummyCard card : Read("2H 3H 4H 5H 6H 7H 8H")) deck.AddCardOpenDeck(card);
  deck.GetHideDeckCard();
  // The first draw leaves ten closed cards. Of seven discards, the newest five stay open and the
  // oldest two wait aside.
  EXPECT_EQ(Written({deck.TempHideCardDeck(), deck.OpenCardDeck()}), "2H 3H | 4H 5H 6H 7H 8H");

  deck.GetHideDeckCard();
  // With nine closed cards left, the waiting cards go in directly above the bottom card AS, so
  // they are drawn last.
  EXPECT_EQ(Written({deck.HideCardDeck()}), "AS 2H 3H 2S 3S 4S 5S 6S 7S 8S 9S");
  EXPECT_TRUE(deck.TempHideCardDeck().empty());
}

TEST(RummyDeck, ALongGameAtAFullTableNeverRunsOutOrLosesACard) {
  Random random(2);
  IndianRummyDeck deck(random);
  Group dealt;
  while (dealt.size() < 6 * 13) dealt.push_back(deck.GetHideDeckCard().value());
  deck.AddCardOpenDeck(deck.GetHideDeckCard().value());
  const IndianRummyCard wild = deck.MakeJokerCard();
  for (int turn = 0; turn < 500; ++turn) {
    const auto drawn = random.Chance(0.3f) ? deck.GetOpenDeckCard() : deck.GetHideDeckCard();
    ASSERT_TRUE(drawn);
    // The drawn card takes a rotating place in the dealt cards, and the card it replaces is
    // discarded, so the number of dealt cards never changes.
    deck.AddCardOpenDeck(std::exchange(dealt[turn % dealt.size()], *drawn));
  }
  EXPECT_EQ(deck.HideCardDeck().front(), wild);
  EXPECT_TRUE(std::ranges::is_permutation(
      Flatten({dealt, deck.HideCardDeck(), deck.OpenCardDeck(), deck.TempHideCardDeck()}), CreateCards()));
}

}  // namespace
}  // namespace orlimar::rummy
