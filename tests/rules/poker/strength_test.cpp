/*
 * Checks the number helpers at compile time, then the strength of two hole cards alone and
 * together with three to five board cards. Expected values are fixed figures compared within a
 * small tolerance.
 */
#include "rules/poker/strength.hpp"

#include <gtest/gtest.h>

#include "rules/poker/helper_methods.hpp"
#include "rules/poker/hole.hpp"

namespace orlimar::poker {
namespace {

// 3 lies a quarter of the way from 2 to 6, and a quarter of the way from 100 down to 20 is 80, so
// the target range may fall.
static_assert(Remap(3, 2, 6, 100, 20) == 80);
static_assert(GetNextIndex(4) == 4 && GetNextIndex(5) == 0);

TEST(PokerStrength, BeforeTheFlop) {
  const std::pair<std::string_view, float> cases[] = {{"AS AH", 0.8957f}, {"AS KS", 0.8174f}, {"KH AS", 0.6870f},
                                                      {"3S 2H", 0.3043f}, {"7S 2H", 0.0870f}, {"7S 2S", 0.1739f},
                                                      {"AS 2H", 0.1478f}};
  for (const auto& [hole, strength] : cases) EXPECT_NEAR(TwoCardEvaluation(Hole(hole)), strength, 1e-4) << hole;
}

TEST(PokerStrength, OnEachStreet) {
  // Scores are on the scale from 5 to 900.
  const struct {
    std::string_view hole;
    std::string_view board;
    double score;
  } cases[] = {
      {"AS 9H", "2C 5D JH", 300},
      {"AH 9H", "2H 5D JH", 450},
      {"8S 9H", "2C 10D JH KS", 450},
      {"AS 2H", "3C 4D JH", 300},
      {"AH 9H", "2H 5D JH 7C KS", 6.2279},
      {"AS AH", "KC QD 9H 4S 2C", 205.7007},
      {"KS KH", "QC QD 9H 9S 2C", 243.5621},
      {"7S 7H", "7C AD KH", 325.0367},
      {"AS 2H", "3C 4D 5H", 435.3571},
      {"6S 2H", "3C 4D 5H AS", 442.4286},
      {"KH 2H", "QH 9H 7H 5H", 500.0337},
      {"7S 7H", "7C KD KH KS 2C", 613.5},
      {"7S AH", "7C 7D 7H", 725.0343},
      {"AS KH", "7C 7D 7H 7S", 300},
      {"AS KH", "7C 7D 7H 7S 2C", 6.2161},
      {"KS 2S", "QS JS 10S 9S", 891.9286},
      {"AS 2S", "3S 4S 5S", 835.3571},
      {"AC AD", "5H 6H 7H 8H 9H", 500.0214},
      {"AS KS", "QS JS 10S", 900},
  };
  for (const auto& c : cases) {
    // The strength runs from 0 to 1, so 0 maps to 5 and the royal flush, at 1, to 900. Four sevens
    // lying wholly on the board score 300, no more than a bare ace high on the flop.
    EXPECT_NEAR(PassedCardEvaluation(Hole(c.hole), ParseCards(c.board)) * 895.0 + 5, c.score, 5e-4)
        << c.hole << " on " << c.board;
  }
  // An empty board throws, as does an undealt hole.
  EXPECT_THROW(PassedCardEvaluation(Hole("AS KS"), {}), std::invalid_argument);
  EXPECT_THROW(PassedCardEvaluation({}, ParseCards("2C 5D JH")), std::invalid_argument);
}

}  // namespace
}  // namespace orlimar::poker
