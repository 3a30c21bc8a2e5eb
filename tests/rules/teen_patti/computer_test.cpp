/*
 * Checks the choices of a computer player by their frequency. The functions draw at random, so the
 * tests call them many times with a fixed seed and compare the shares with the expected chances.
 * The move that follows from a chosen mode is not random and is checked directly.
 */
#include "rules/teen_patti/computer.hpp"

#include <gmock/gmock.h>

namespace orlimar::teen_patti {
namespace {

constexpr int kDraws = 20000;

TEST(TeenPattiComputer, ModesAndAnswersFollowTheHand) {
  struct Case {
    HandRank rank;
    std::array<double, 4> modes;  // pack, side show, chaal, double
    double accepts;
  };
  Random random(1);
  for (const Case& c : std::vector<Case>{{HandRank::kTrail, {0, 0, 0.4, 0.6}, 0},
                                         {HandRank::kStraightFlush, {0, 0, 0.5, 0.5}, 0},
                                         {HandRank::kRun, {0, 0, 0.5, 0.5}, 0.2},
                                         {HandRank::kColor, {0, 0.1, 0.49, 0.41}, 0.4},
                                         {HandRank::kPair, {0, 0.1, 0.49, 0.41}, 0.5},
                                         {HandRank::kHighCard, {0.1, 0.1, 0.509, 0.291}, 0.6}}) {
    std::array<double, 4> modes{};
    double accepts = 0;
    for (int i = 0; i < kDraws; ++i) {
      // The mode's number is its index, so the enum must keep the order pack, side show, chaal,
      // double.
      modes.at(static_cast<int>(TeenPattiAIPlay(c.rank, random))) += 1.0 / kDraws;
      if (ShouldAcceptShowInvitation(c.rank, random)) accepts += 1.0 / kDraws;
    }
    // For 20000 draws the standard deviation of a share is at most 0.0035, so 0.012 leaves more
    // than three of them.
    EXPECT_THAT(modes, testing::Pointwise(testing::DoubleNear(0.012), c.modes)) << RankName(c.rank);
    EXPECT_NEAR(accepts, c.accepts, 0.012) << RankName(c.rank);
  }
}

TEST(TeenPattiComputer, ASeatStaysBlindSixTimesInThirteenForAtMostFourTurns) {
  Random random(2);
  std::array<double, 5> blindAt{};
  for (int i = 0; i < kDraws; ++i) {
    // One seat lives through all five turns, because the limit depends on what it did before.
    Bettor seat;
    for (double& share : blindAt) {
      DrawBlindOrSeen(seat, random);
      if (seat.isBlind) share += 1.0 / kDraws;
    }
  }
  EXPECT_NEAR(blindAt[0], 6.0 / 13, 0.01);
  // A seat that has looked stays seen, so the chances multiply: (6 / 13)^4 is about 0.045.
  EXPECT_NEAR(blindAt[3], std::pow(6.0 / 13, 4), 0.01);
  EXPECT_EQ(blindAt[4], 0);
}

TEST(TeenPattiComputer, BlindSeatsNeitherPackNorAreAskedForASideShow) {
  EXPECT_EQ(MoveFor(ChaalMode::pack, true, false), ChaalMode::doubleChaal);
  EXPECT_EQ(MoveFor(ChaalMode::sideShow, true, false), ChaalMode::doubleChaal);
  // A seen player who wants a side show with a blind seat packs instead.
  EXPECT_EQ(MoveFor(ChaalMode::sideShow, false, true), ChaalMode::pack);
  EXPECT_EQ(MoveFor(ChaalMode::sideShow, false, false), ChaalMode::sideShow);
}

}  // namespace

}  // namespace orlimar::teen_patti
