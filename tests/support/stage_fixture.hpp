#pragma once

#include <gtest/gtest.h>

#include "engine/stage.hpp"

namespace orlimar {

// A bare stage with one empty scene, run at 50 frames a second. A fault that the test has not expected fails it.
class StageTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void TearDown() override { EXPECT_EQ(stage.faults.Count(), expectedFaults) << stage.faults.Last(); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(kFrame);
      stage.RunFrame(kFrame);
    }
  }
  void Run(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  void Tap(Vec2 point) { Drag(point, point); }
  void Drag(Vec2 from, Vec2 to) {
    stage.input.PointerDown(from);
    RunFrames(1);
    stage.input.PointerMove((from + to) / 2.f);
    stage.input.PointerUp(to);
    RunFrames(1);
  }

  std::string log;
  int expectedFaults = 0;
  ManualClock clock;
  Random random{1};
  TaskQueue mainQueue;
  Stage stage{clock, random, mainQueue};
  Node& root = stage.scenes.LoadNow("test", [](Node&) {});
};

}  // namespace orlimar
