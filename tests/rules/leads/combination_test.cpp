/*
 * Checks the number each game gives a group of cards, from which its name is also read. One test
 * counts every three-card hand; the others compare chosen groups and whole rows.
 */
#include "rules/leads/combination.hpp"

#include <gtest/gtest.h>

#include <map>

#include "rules/deck.hpp"

namespace orlimar {
namespace {

TEST(LeadCombination, AllThreeCardHandsMatchTheKnownCounts) {
  // The counts add up to 22,100, the number of ways to take 3 cards from 52. Color-Run is 12 runs
  // in each of 4 suits, the ace counting both high and low.
  const std::map<std::string_view, int> known = {{"Troy", 52},    {"Color-Run", 48}, {"Run", 720},
                                                 {"Color", 1096}, {"Pair", 3744},    {"High-Card", 16440}};
  const Cards deck = StandardDeck();
  for (const LeadGame* game : {&kHazari, &kNineCard}) {
    std::map<std::string_view, int> counts;
    for (int a = 0; a < kDeckSize; ++a) {
      for (int b = 0; b < a; ++b) {
        for (int c = 0; c < b; ++c) {
          const float value = GetCombinationValue(*game, deck[a], deck[b], deck[c]);
          ASSERT_EQ(value, GetCombinationValue(*game, deck[b], deck[c], deck[a]));
          ++counts[GetNameByCombo(*game, value)];
        }
      }
    }
    EXPECT_EQ(counts, known);
  }
}

TEST(LeadCombination, EachGameHasItsOwnValues) {
  // Without a combination the ranks are weighted: KC AD 2H is 1400 + 130 + 2 in Hazari and 140 +
  // 1.3 + 0.02 in Nine-Card. A group with a joker or of two cards gives 0.
  const struct {
    const char* group;
    float hazari;
    float nineCard;
  } cases[] = {
      {"KC KD KS", 1'300'000'000, 13'000'000},
      {"QH KH AH", 140'000'032, 1'400'025},
      {"2H AH 3H", 140'000'000, 1'400'005},
      {"2H AS 3H", 14'000'005, 140'005},
      {"AS QS JS", 153'100, 14'023},
      {"AS KS 5S", 153'500, 14'018},
      {"AS KC AH", 14'013, 1'427},
      {"2C 2H AS", 2'014, 216},
      {"KC AD 2H", 1'532, 141.32f},
      {"5C 3D 2H", 532, 50.32f},
      {"5C 5D 9H 5S", 500'000'000, 5'000'000},
      {"AS AH joker", 0, 0},
      {"AS AH", 0, 0},
  };
  for (const auto& [group, hazari, nineCard] : cases) {
    EXPECT_EQ(GroupValue(kHazari, ParseCards(group)), hazari) << group;
    EXPECT_FLOAT_EQ(GroupValue(kNineCard, ParseCards(group)), nineCard) << group;
  }
}

TEST(LeadCombination, ARowKeepsItsFourCardGroupAfterLeadsArePlayed) {
  // Hazari's row ends in four cards, and the three fives are found behind the 9H.
  EXPECT_EQ(GroupValues(kHazari, ParseCards("2C 2H AS | 9H 5C 5D 5S")), (std::vector<float>{2'014, 500'000'000}));
  EXPECT_EQ(GroupValues(kNineCard, ParseCards("2C 2H AS | 9H 5C 5D")), (std::vector<float>{216, 514}));
}

}  // namespace
}  // namespace orlimar
