/*
 * Checks card names, the order and ranking of a fresh deck, and the shuffle.
 */
#include "rules/deck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orlimar {
namespace {

TEST(Card, NamesReadBackAndBadOnesAreRefused) {
  // The bar is skipped as a separator, and a joker equals a default Card.
  EXPECT_EQ(ParseCards("AS | 10H joker"), (Cards{{CardType::SPADE, kAce}, {CardType::HEART, 10}, {}}));
  EXPECT_EQ(ParseCards(CardNames(StandardDeck())), StandardDeck());
  for (const char* name : {"", "S", "1S", "10", "AX", "as"}) EXPECT_FALSE(ParseCard(name)) << name;
  EXPECT_THROW(ParseCards("AS 11H"), std::invalid_argument);
  EXPECT_EQ(CardName({CardType::NONE, 5}), "?");
}

TEST(Deck, BuildsEachSuitAceFirstWithItsAceRankedHighest) {
  const Cards cards = StandardDeck();
  // Suits take 13 positions each, so spades start at 39; their ace stands first there yet ranks 3
  // * 13 + 13 = 52.
  for (auto [position, name, colorRank] : {std::tuple{0, "AC", 13}, {1, "2C", 1}, {39, "AS", 52}, {51, "KS", 51}}) {
    EXPECT_EQ(CardName(cards[position]), name);
    EXPECT_EQ(cards[position].ColorRank(), colorRank);
  }
  EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 52u);
}

TEST(Deck, AShuffleMovesEveryCardAndLosesNone) {
  Random random(1);
  Deck deck(random);
  deck.Init();
  for (int shuffle = 0; shuffle < 50; ++shuffle) {
    const Cards before = deck.Cards();
    deck.ShuffleCards();
    ASSERT_TRUE(std::ranges::is_permutation(before, deck.Cards()));
    // A plain random shuffle leaves one card in place on average, so this holds just because
    // ShuffleCards rules it out.
    for (int i = 0; i < kDeckSize; ++i) ASSERT_NE(deck.Cards()[i], before[i]);
  }
}

}  // namespace
}  // namespace orlimar
