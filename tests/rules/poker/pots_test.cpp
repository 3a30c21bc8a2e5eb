/*
 * Feeds bets into Pots and checks how they split, who can win each part and that no chip goes
 * missing. Bets, all-in marks and folds are recorded first; CheckForSidePot then closes the street
 * with the seats still playing. The random test repeats this over four streets.
 */
#include "rules/poker/pots.hpp"

#include <gmock/gmock.h>

#include "base/random.hpp"

namespace orlimar::poker {
namespace {

using ::testing::ElementsAre;

// `amounts` are by seat.
void Bet(Pots& pots, std::initializer_list<int> amounts) {
  int seat = 0;
  for (int amount : amounts) pots.AddAmountToPot(seat++, amount);
}

TEST(PokerPots, StayOnePotUntilASeatIsAllInAndThenGrowStreetByStreet) {
  const std::vector players = {2, 0, 1};
  Pots pots;
  Bet(pots, {50, 50, 50});
  pots.CheckForSidePot(players);
  EXPECT_FALSE(pots.HasSidePot());

  Bet(pots, {50, 250, 250});
  pots.MarkAllIn();
  pots.CheckForSidePot(players);
  // The 300 is 150 from the first street plus 50 from each seat; the 200 more from seats 1 and 2
  // make 400. These 140 form a third pot although its seats are the same.
  Bet(pots, {0, 70, 70});
  pots.CheckForSidePot(players);
  EXPECT_THAT(pots.GetPotList(), ElementsAre(SidePot{{0, 2, 1}, 300}, SidePot{{2, 1}, 400}, SidePot{{2, 1}, 140}));
}

TEST(PokerPots, AFoldedSeatsChipsFillThePotsLevelByLevel) {
  Pots pots;
  Bet(pots, {100, 500, 100});
  pots.MarkAllIn();
  // The folded 100 still fills the first level, 3 * 100 = 300, but seat 2 can win none of it.
  pots.MarkFolded(2);
  pots.CheckForSidePot(std::vector{0, 1});
  ASSERT_THAT(pots.GetPotList(), ElementsAre(SidePot{{0, 1}, 300}, SidePot{{1}, 400}));
  EXPECT_EQ(pots.UncontestedSeat(pots.GetPotList()[0]), std::nullopt);
  EXPECT_EQ(pots.UncontestedSeat(pots.GetPotList()[1]), 1);
}

TEST(PokerPots, APotWhoseSeatsHaveAllFoldedGoesToTheLastOfThem) {
  Pots pots;
  Bet(pots, {100, 300, 300, 100});
  pots.MarkAllIn();
  pots.CheckForSidePot(std::vector{0, 1, 2, 3});
  // The order matters: seat 1 folds after seat 2, so the upper pot falls to seat 1.
  for (int seat : {2, 1, 3}) pots.MarkFolded(seat);
  EXPECT_THAT(pots.Contenders(pots.GetPotList().at(0)), ElementsAre(0));
  EXPECT_EQ(pots.UncontestedSeat(pots.GetPotList().at(1)), 1);
}

TEST(PokerPots, EveryChipIsInAPotThatSomebodyCanWinAndNobodyWinsMoreThanTheyCovered) {
  Random random(3);
  for (int hand = 0; hand < 1000; ++hand) {
    Pots pots;
    pots.MarkAllIn();
    std::vector players = {0, 1, 2, 3, 4};
    int putIn[5] = {};
    for (int street = 0; street < 4; ++street) {
      // Loops over a copy, because a fold erases from players.
      for (int seat : std::vector(players)) {
        const int bet = 50 * random.Range(0, 5);
        pots.AddAmountToPot(seat, bet);
        putIn[seat] += bet;
        if (players.size() == 2 || !random.Chance(0.2f)) continue;
        pots.MarkFolded(seat);
        std::erase(players, seat);
      }
      pots.CheckForSidePot(players);
    }

    int inPots = 0;
    int withinReach[5] = {};
    for (const SidePot& pot : pots.GetPotList()) {
      inPots += pot.SidePotAmount;
      ASSERT_TRUE(pots.UncontestedSeat(pot) || !pots.Contenders(pot).empty());
      for (int seat : pots.Contenders(pot)) withinReach[seat] += pot.SidePotAmount;
    }
    ASSERT_EQ(inPots, std::accumulate(putIn, putIn + 5, 0));
    ASSERT_EQ(inPots, pots.GetTotalPotAmount());
    for (int seat : players) {
      // A seat covers at most its own stake from each seat: 100 against 300 and 50 covers 100 +
      // 100 + 50 = 250.
      int covered = 0;
      for (int chips : putIn) covered += std::min(chips, putIn[seat]);
      ASSERT_LE(withinReach[seat], covered);
    }
  }
}

// With no winners the share is 0, not a division by zero.
TEST(PokerPots, ASplitLosesItsRemainder) {
  EXPECT_EQ(ShareOfPot(1000, 3), 333);
  EXPECT_EQ(ShareOfPot(1000, 0), 0);
}

}  // namespace
}  // namespace orlimar::poker
