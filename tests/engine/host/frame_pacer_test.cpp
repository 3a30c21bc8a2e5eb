#include "engine/host/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace orlimar {
namespace {

TEST(FramePacer, KeepsItsScheduleAndCatchesUpAfterAStall) {
  ManualClock clock;
  FramePacer pacer(clock);
  const auto frame = [&] {
    clock.Advance(0.005);
    const double wait = pacer.Advance(50);
    clock.Advance(wait);
    return wait;
  };
  EXPECT_NEAR(frame(), 0.015, 1e-9);
  EXPECT_NEAR(frame(), 0.015, 1e-9);

  clock.Advance(1);
  EXPECT_EQ(frame(), 0);
  for (int count = 3; count < 100; ++count) frame();
  EXPECT_NEAR(clock.Elapsed(), 2, 1e-9);

  clock.Advance(3600);
  int hurried = 0;
  while (frame() == 0) ++hurried;
  EXPECT_LT(hurried, 100);
}

}  // namespace
}  // namespace orlimar
