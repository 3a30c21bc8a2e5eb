/*
 * Sets the facts that HazariDeck asks for through a callback, shuffles, and checks which kind of
 * deal comes back: the tutorial's hands, a strong set or a plain shuffle. The fixture's random
 * source counts its draws, because extra reshuffles cannot be seen in the cards. Facts must be set
 * before NextHand, which shuffles and deals seat 0.
 */
#include "rules/leads/lead_decks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/leads/lead_game.hpp"

namespace orlimar {
namespace {

class CountingRandom : public Random {
 public:
  using Random::Random;
  int Range(int least, int end) override {
    ++draws;
    return Random::Range(least, end);
  }
  int draws = 0;
};

class HazariDeckTest : public testing::Test {
 protected:
  HazariDeckTest() { deck.Init(); }

  Cards NextHand() {
    deck.ShuffleCards();
    EXPECT_TRUE(std::ranges::is_permutation(deck.Cards(), StandardDeck()));
    return DealHand(kHazari, deck.Cards(), 0);
  }
  // Takes one shuffle to cost kDeckSize - 1 draws, 51 for 52 cards: 5610 draws over 100 deals make
  // 110 shuffles, 10 of them extra. It zeroes the count first, so earlier draws must be read
  // before the call.
  int ReshufflesIn(int deals) {
    random.draws = 0;
    for (int deal = 0; deal < deals; ++deal) NextHand();
    return random.draws / (kDeckSize - 1) - deals;
  }

  CountingRandom random{5};
  DealFacts facts;
  HazariDeck deck{random, [this] { return facts; }};
};

TEST_F(HazariDeckTest, TheFirstLaunchDealsTheTutorialsHands) {
  // Both special cases are set, so this also pins that the first launch outranks the first paid
  // match.
  facts = {.isFirstLaunch = true, .isFirstMatch = true, .isPaidTable = true};
  for (const char* hand : {"AC 3S AH KS KD QD JD JS 10H 9D 3D 3H AD", "AC KC QC AD 2D 6S 3D JD 9S 10H 8S 8H KS",
                           "KC KD KH 10D JH 10S AD 7D JD QS AH 10H 5H", "AC AD AH 3S 5D 5H 4D 2S 5C KD QC JD AS",
                           "AC QD 3C 10D 9D 6C 7D 8D 5C 4C JD 2C KD", "AC 3S AH KS KD QD JD JS 10H 9D 3D 3H AD",
                           "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"}) {
    EXPECT_EQ(NextHand(), ParseCards(hand));
  }
}

TEST_F(HazariDeckTest, ShapedDealsStillShuffleTheOtherSeatsAndTheStrongHand) {
  const auto spadesOfLastSeat = [&] {
    return std::ranges::count(DealHand(kHazari, deck.Cards(), 3), CardType::SPADE, &Card::suit);
  };
  facts = {.isFirstLaunch = true};
  NextHand();
  EXPECT_LT(spadesOfLastSeat(), 7);

  facts = {.isFirstMatch = true, .isPaidTable = true};
  EXPECT_NE(NextHand().back(), ParseCard("KC"));
  EXPECT_LT(spadesOfLastSeat(), 7);
}

TEST_F(HazariDeckTest, TheFirstLaunchEndsWithTheDeck) {
  facts.isFirstLaunch = true;
  {
    // The last callback runs when the deck is destroyed, not on a shuffle, so the inner scope is
    // what ends the launch.
    HazariDeck visit(
        random, [this] { return facts; }, [this] { facts.isFirstLaunch = false; });
    visit.ShuffleCards();
    EXPECT_TRUE(facts.isFirstLaunch);
  }
  EXPECT_FALSE(facts.isFirstLaunch);
}

TEST_F(HazariDeckTest, StrongSetsComeOnceEachThenStartOverEvenAfterReshuffles) {
  ASSERT_GT(ReshufflesIn(100), 0);
  facts = {.isFirstMatch = true, .isPaidTable = true};
  // Sets of cards, so that the shuffled order within a hand cannot make a repeat look new.
  std::set<std::set<Card>> cycles[2];
  for (auto& hands : cycles) {
    for (int deal = 0; deal < 9; ++deal) {
      const Cards hand = NextHand();
      EXPECT_EQ(std::ranges::count(hand, CardType::CLUB, &Card::suit), 1);
      hands.emplace(hand.begin(), hand.end());
    }
  }
  EXPECT_EQ(cycles[0].size(), 9u);
  EXPECT_EQ(cycles[0], cycles[1]);
  const Cards ninth = ParseCards("2H 3H 4H 6S 7S 8S KD QH JS 10H 3D 3S KC");
  EXPECT_TRUE(cycles[0].contains({ninth.begin(), ninth.end()}));
}

TEST_F(HazariDeckTest, ADeckSpendsTenReshufflesAndNoneOnAFreeFirstMatch) {
  facts.isFirstMatch = true;
  EXPECT_EQ(ReshufflesIn(100), 0);
  facts.isFirstMatch = false;
  NextHand();
  EXPECT_TRUE(IsCardSetOkToPlay(deck.Cards()));
  // The count still covers the 100 free deals and this one, hence 101.
  const int spent = random.draws / (kDeckSize - 1) - 101;
  EXPECT_EQ(spent + ReshufflesIn(300), 10);
}

// In the first hand the run J 10 9 has a second ten inside it. A third ten makes the second hand
// playable; in the third the repeat is the jack, at the run's end.
TEST(HazariDeal, AHandNeedsATroyOrARunWithNoRepeatInside) {
  for (const auto& [hand, playable] : {std::pair{"AS KS JS 10S 10H 9S 7S 6S 6H 5S 3S 3H 2S", false},
                                       {"AS KS JS 10S 10H 10D 7S 6S 6H 5S 3S 3H 2S", true},
                                       {"AS KS JS JH 10H 9S 7S 6S 6H 5S 3S 3H 2S", true}}) {
    Cards deck = StandardDeck();
    std::ranges::copy(ParseCards(hand), deck.end() - kHazari.handSize);
    EXPECT_EQ(IsCardSetOkToPlay(deck), playable) << hand;
  }
}

}  // namespace
}  // namespace orlimar
