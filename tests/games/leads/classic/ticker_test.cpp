/*
 * Steps a Ticker by hand to pin down when its action runs.
 */
#include "games/leads/classic/ticker.hpp"

#include <gtest/gtest.h>

namespace orlimar::leads {
namespace {

TEST(Ticker, FiresOnceItsTimeHasStrictlyPassedAndKeepsTheActionOnlyIfAsked) {
  int runs = 0;
  Ticker ticker;
  ticker.SetFrequency(1);
  ticker.QueAction([&] { ++runs; });
  ticker.Start();
  ticker.Advance(1, true);
  EXPECT_EQ(runs, 0);
  ticker.Advance(0.5f, true);
  ticker.Advance(5, true);
  EXPECT_EQ(runs, 1);

  // The first start runs the kept action and, not asked to keep it, drops it; the second finds
  // nothing to run.
  for (int start = 0; start < 2; ++start) {
    ticker.Start();
    ticker.Advance(2);
  }
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(ticker.IsRunning());
}

}  // namespace
}  // namespace orlimar::leads
