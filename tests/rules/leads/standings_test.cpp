/*
 * Checks seat ranking and prize places when scores tie.
 */
#include "rules/leads/standings.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

TEST(Standings, TiedSeatsKeepTheirOrderAndShareTheBetterPrize) {
  const std::vector scores{900, 900, 1080, 720};
  EXPECT_EQ(RankSeats(scores), (std::vector{2, 0, 1, 3}));
  EXPECT_EQ(PrizePosition(scores, 1), 2);
  EXPECT_EQ(PrizePosition(scores, 3), kNoPrizePosition);

  // Two seats share first place, so 800 ranks third and wins nothing.
  const std::vector tieAtTheTop{1000, 800, 1000, 80};
  EXPECT_EQ(PrizePosition(tieAtTheTop, 0), 1);
  EXPECT_EQ(PrizePosition(tieAtTheTop, 1), kNoPrizePosition);
}

}  // namespace
}  // namespace orlimar
