/*
 * Checks how a grouped hand is labelled, scored, sorted and regrouped. CheckCard judges the groups
 * together, because what a group is worth depends on the other groups in the hand. SortCard and
 * CreateGroup only rearrange cards, so their results are compared as written text.
 */
#include "rules/rummy/hand.hpp"

#include <gtest/gtest.h>

#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

using enum ComboType;

TEST(RummyHand, LivesDecideTheLabelsAndTheScore) {
  // Without a natural sequence nothing is taken off the score: the first hand counts 21 + 20 + 6 =
  // 47. In the third, 2C joker 4C comes first but is still the second life, and only QD 9H count,
  // 10 + 9 = 19.
  const struct {
    std::string_view hand;
    std::vector<ComboType> labels;
    int score;
  } cases[] = {
      {"7S 7D 7H | AS KD | 2C joker 4C", {FirstLifeNeeded, NotCorrect, FirstLifeNeeded}, 47},
      {"AS 2S 3S | 7S 7D 7H", {FirstLife, SecondLifeNeeded}, 21},
      {"2C joker 4C | 7S 7D 7H | AS 2S 3S | QD 9H", {SecondLife, Set, FirstLife, NotCorrect}, 19},
      {"AS 2S 3S | 4D 5D 6D | 7C 8C 9C | 7S 7D 7H", {FirstLife, SecondLife, PureSequence, Set}, 0},
      {"AS 2S 3S | 4D 5D 6D | 7C joker 9C | 2H 3H 4H", {FirstLife, SecondLife, ImpureSequence, PureSequence}, 0},
  };
  for (const auto& c : cases) {
    const HandCheck check = CheckCard(ReadGroups(c.hand));
    EXPECT_EQ(check.comboTypes, c.labels) << c.hand;
    EXPECT_EQ(check.score, c.score) << c.hand;
  }
}

TEST(RummyHand, OnlyThirteenCardsThatScoreNothingWin) {
  const std::string twelve = "AS 2S 3S | 4D 5D 6D | 7C 8C 9C | 7S 7D 7H | ";
  EXPECT_TRUE(CheckCard(ReadGroups(twelve + "KH*")).hasWon);
  EXPECT_FALSE(CheckCard(ReadGroups(twelve + "2H")).hasWon);
  // The joker scores nothing either, but it makes fourteen cards.
  EXPECT_FALSE(CheckCard(ReadGroups(twelve + "KH* joker")).hasWon);
}

TEST(RummyHand, SortsBySuitWithOnlyPrintedJokersApart) {
  EXPECT_EQ(Written(SortCard(Read("joker 2H KS 7C* AS 3C"))), "AS KS | 3C 7C* | 2H | joker");
}

TEST(RummyHand, RegroupsAroundTheSelection) {
  const Groups hand = ReadGroups("2S 3S | 4D 5D 6D 9D | KC | 7H 7H");
  // The selection leads in the order it was picked. Groups cut down to one card join the loose
  // cards at the end, and only one of the two 7H moves.
  EXPECT_EQ(Written(CreateGroup(hand, Read("9D 2S 7H"))), "9D 2S 7H | 4D 5D 6D | 3S KC 7H");
  // A selection of one card starts no group and is left out of the result, so eight of the nine
  // cards remain.
  EXPECT_EQ(Written(CreateGroup(hand, Read("3S"))), "4D 5D 6D 9D | 7H 7H | 2S KC");
  EXPECT_EQ(CreateGroup(hand, {}), hand);
}

}  // namespace
}  // namespace orlimar::rummy
