/*
 * Checks prize and pot sums: 500 pays 1500 or 500, and two draws make 25 * 4 * 3 = 300.
 */
#include "rules/leads/stakes.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

TEST(Stakes, OnlyTheFirstTwoPlacesWinAPrize) {
  EXPECT_EQ(HazariPrize(500, 1), 1500);
  EXPECT_EQ(HazariPrize(500, 2), 500);
  EXPECT_EQ(HazariPrize(500, -1), 0);
}

TEST(Stakes, EachDrawLeavesFourFeesInThePot) {
  EXPECT_EQ(NineCardPot(25, 0), 100);
  EXPECT_EQ(NineCardPot(25, 2), 300);
}

}  // namespace
}  // namespace orlimar
