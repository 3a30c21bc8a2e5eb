/*
 * Checks that FramePacer gives the wait that keeps a steady schedule, and how much lost time it
 * makes up.
 */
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
  // A hundred frames of 0.02 s end at 2 s, so the stall has been made up.
  for (int count = 3; count < 100; ++count) frame();
  EXPECT_NEAR(clock.Elapsed(), 2, 1e-9);

  FramePacer forgiving(clock, 1);
  clock.Advance(30);
  const auto hurriedFrames = [](FramePacer& late) {
    int count = 0;
    while (late.Advance(50) == 0) ++count;
    return count;
  };
  // 30 s at 50 frames a second are 1500 frames; the pacer given 1 makes up one second, 50 frames.
  EXPECT_NEAR(hurriedFrames(pacer), 1500, 1);
  EXPECT_NEAR(hurriedFrames(forgiving), 50, 1);
}

}  // namespace
}  // namespace orlimar
