/*
 * Checks what a turn costs, who can be asked for a side show and who wins it, and how a stake is
 * split into chips. The person and the computer players use separate stake functions, so each case
 * lists both. A case gives the last chaal and whether the seat and the one before it are blind.
 */
#include "rules/teen_patti/stakes.hpp"

#include <gmock/gmock.h>

#include <numeric>

#include "rules/teen_patti/deal.hpp"

namespace orlimar::teen_patti {
namespace {

TEST(TeenPattiStakes, ThePersonAndTheComputerPlayersHaveTheirOwnTables) {
  struct Case {
    int chaal;
    bool isBlind, afterBlind;
    std::array<int, 2> person, computer;  // plain and doubled
  };
  for (const Case& c : std::vector<Case>{{50, true, true, {50, 100}, {50, 100}},
                                         {75, true, false, {37, 75}, {37, 74}},
                                         {25, false, true, {25, 50}, {50, 50}},
                                         {50, false, false, {50, 100}, {50, 100}},
                                         {12800, true, true, {6400, 6400}, {12800, 12800}},
                                         {25600, false, true, {12800, 12800}, {12800, 12800}}}) {
    for (bool doubled : {false, true}) {
      const Turn turn{c.chaal, c.isBlind, c.afterBlind, doubled};
      EXPECT_EQ(PersonStake(turn), c.person[doubled]) << c.chaal;
      EXPECT_EQ(ComputerStake(turn), c.computer[doubled]) << c.chaal;
    }
  }
  // The doubled stake must stay within the limit: a blind seat may double up to 6400, and one chip
  // more is too much.
  EXPECT_TRUE(PersonMayDouble(6400, true));
  EXPECT_FALSE(PersonMayDouble(6401, true));
  EXPECT_FALSE(PersonMayDouble(12800, false));
}

TEST(TeenPattiStakes, ThePreviousActiveSeatIsFoundRoundTheTable) {
  std::vector<SeatHand> seats(kSeatCount, {.isPacked = true});
  seats[1].isPacked = false;
  // The search must end when no other seat is active, and not name the asking seat itself.
  EXPECT_EQ(WishedPlayerIndex(seats, 1), kNoSeat);
  seats[3].isPacked = false;
  // Going back from seat 1 passes seat 0 and wraps round to the end of the table.
  EXPECT_EQ(WishedPlayerIndex(seats, 1), 3);
  EXPECT_EQ(WishedPlayerIndex(seats, 3), 1);
}

TEST(TeenPattiStakes, TheRequesterOfASideShowLosesATie) {
  // The hands differ only in their suits, so they are equal.
  EXPECT_FALSE(RequesterWins(ParseCards("AS KH 9D"), ParseCards("AH KD 9C")));
  EXPECT_TRUE(RequesterWins(ParseCards("AS KH 10D"), ParseCards("AH KD 9C")));
  EXPECT_TRUE(RequesterWins(ParseCards("3S 2H 2D"), ParseCards("AH KD 9C")));
}

TEST(TeenPattiStakes, ChipsAddUpToTheirStake) {
  for (int stake = bootLimit; stake <= CHAAL_LIMIT; stake *= 2) {
    const std::vector<int> chips = ChipsOf(stake);
    EXPECT_EQ(std::reduce(chips.begin(), chips.end()), stake);
  }
  // An amount outside the doubling steps has no chips at all, not a partial pile.
  EXPECT_TRUE(ChipsOf(25).empty());
}

TEST(TeenPattiDeal, AHandIsSortedHighestFirstWithThePivotBeforeItsEqual) {
  // The two fives change places, so equal cards do not keep the order they were dealt in.
  EXPECT_EQ(TeenPattieUtility::QuickSort(ParseCards("5C 5H AS")), ParseCards("AS 5H 5C"));
}

}  // namespace

}  // namespace orlimar::teen_patti
