/*
 * Checks what a player may stake on the two sides and how computer players bet and change seats.
 * The slip tests raise and lower amounts against a balance; the others feed a scripted random
 * source, Draws, to the code so that each choice is known in advance.
 */
#include "rules/andar_bahar/betting.hpp"

#include <gmock/gmock.h>

#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {
namespace {

using enum Side;
using enum RaiseResult;

class Draws : public Random {
 public:
  explicit Draws(std::vector<int> draws) : Random(0), draws(std::move(draws)) {}
  // The bounds are ignored, and `at` throws once the script runs out, so a draw too many fails the
  // test.
  int Range(int, int) override { return draws.at(next++); }

 private:
  std::vector<int> draws;
  std::size_t next = 0;
};

TEST(AndarBaharBetting, RaisesStopAtTheLimitOrTheWallet) {
  // An amount of 500 takes nothing from the wallet, hence 999 still free in the third case. In the
  // last, 4000 would next double to 8000, one coin more than the balance.
  const struct {
    Betting betting;
    int balance, amount, free;
    RaiseResult refusal;
  } cases[] = {
      {Betting::kFirst, 100000, 32000, 68000, kAtLimit}, {Betting::kFinal, 100000, 64000, 36000, kAtLimit},
      {Betting::kFirst, 999, 500, 999, kTooFewCoins},    {Betting::kFirst, 1000, 1000, 0, kTooFewCoins},
      {Betting::kFinal, 7999, 4000, 3999, kTooFewCoins},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.balance);
    BetSlip slip(each.betting);
    while (slip.Raise(kBahar, each.balance) == kRaised) continue;
    EXPECT_EQ(slip.Raise(kBahar, each.balance), each.refusal);
    EXPECT_EQ(slip.Amount(kBahar), each.amount);
    EXPECT_EQ(slip.FreeCoins(each.balance), each.free);
  }
}

TEST(AndarBaharBetting, BothSidesDrawOnOneWalletUntilLowered) {
  BetSlip slip;
  slip.Raise(kAndar, 2500);
  slip.Raise(kAndar, 2500);
  // Andar at 2000 and Bahar at 1000 would need 3000 of the 2500 coins.
  EXPECT_EQ(slip.Raise(kBahar, 2500), kTooFewCoins);
  slip.Lower(kAndar);
  EXPECT_EQ(slip.Raise(kBahar, 2500), kRaised);
  EXPECT_EQ(slip.FreeCoins(2500), 500);
  slip.Lower(kAndar);
  slip.Lower(kAndar);
  EXPECT_EQ(slip.Amount(kAndar), 500);
  EXPECT_EQ(slip.FreeCoins(2500), 1500);
}

TEST(AndarBaharComputerBettor, RaisesSwitchesOrSkipsAfterItsFirstBet) {
  // After the bet of 32000 the script is empty, so the second call must give up without drawing.
  const struct {
    std::vector<int> draws;
    Bet first;
    std::optional<Bet> second;
  } cases[] = {
      {{1, 1, 3, 2}, {kAndar, 1000}, Bet{kAndar, 3000}},
      {{0, 5, 0, 0}, {kBahar, 16000}, Bet{kAndar, 500}},
      {{0, 6}, {kBahar, 32000}, std::nullopt},
  };
  for (const auto& each : cases) {
    Draws random(each.draws);
    ComputerBettor bettor;
    EXPECT_EQ(bettor.NextBet(random), each.first);
    EXPECT_EQ(bettor.NextBet(random), each.second);
  }
}

TEST(AndarBaharComputerBettor, ReseatingFillsNewSeatsAndEmptiesSpareOnes) {
  using testing::ElementsAre;
  Draws toThree({3, 1, 0});
  // Five seats become three: 3 and 4 empty, and seat 2 gets a newcomer though it stays in use.
  const Reseating fewer = Reseat(5, toThree);
  EXPECT_THAT(fewer.newcomers, ElementsAre(2));
  EXPECT_THAT(fewer.emptied, ElementsAre(3, 4));

  Draws toFour({4, 1});
  const Reseating more = Reseat(2, toFour);
  EXPECT_THAT(more.newcomers, ElementsAre(2, 3));
  EXPECT_THAT(more.emptied, ElementsAre());
}

}  // namespace
}  // namespace orlimar::andar_bahar
