/*
 * Starts coroutines on scene nodes, advances the stage by seconds or frames, and reads what
 * happened from the letters they add to the fixture's log. The routines get that log by pointer,
 * so nested and parallel ones write into one string. Its order shows which wait ended first, and
 * the word "never" stands after points that must not be passed.
 */
#include "engine/tween/tweens.hpp"
#include "support/stage_fixture.hpp"

namespace orlimar {
namespace {

using RoutineTest = StageTest;

// The letter comes before the wait, so a pause follows the last one too: two letters at 0.1 hold
// an awaiting caller for 0.2 seconds.
Routine Write(std::string* log, char letter, double pause, int times) {
  for (int i = 0; i < times; ++i) {
    *log += letter;
    co_await Seconds(pause);
  }
}

Routine WaitForEach(Node* node, std::string* log, const bool* go) {
  co_await Write(log, 'a', 0.1, 2);
  co_await Until([go] { return *go; });
  *log += 'b';
  co_await MoveTo(*node, {10, 0}, 0.2f);
  *log += 'c';
  co_await node->StartRoutine(Write(log, 'd', 0.1, 1));
  *log += 'e';
}

TEST_F(RoutineTest, BeginsInsideTheCallAndWaitsForEachKindOfThing) {
  // The routine keeps a pointer to this local, so it has to finish before the test returns.
  bool go = false;
  const RoutineHandle routine = root.StartRoutine(WaitForEach(&root.AddChild("card"), &log, &go));
  EXPECT_EQ(log, "a");
  Run(0.08);
  EXPECT_EQ(log, "a");
  RunFrames(1);
  EXPECT_EQ(log, "aa");
  Run(1);
  go = true;
  Run(0.2);
  EXPECT_EQ(log, "aab");
  Run(0.2);
  EXPECT_EQ(log, "aabcde");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AWaitLastsAtLeastAFrameAndEndsWithItsOwner) {
  Node& owner = root.AddChild("owner");
  // The first a is written inside StartRoutine, then each of the two frames adds "ab". If a zero
  // pause did not cost a frame, all hundred letters would come at once.
  owner.StartRoutine(Write(&log, 'a', 0, 100));
  owner.Every(0, 0, [&] { log += 'b'; });
  RunFrames(2);
  owner.Destroy();
  RunFrames(2);
  EXPECT_EQ(log, "aabab");
}

Routine StopEverything(Node* owner, std::string* log) {
  co_await NextFrame();
  owner->StopAllRoutines();
  *log += 's';
  owner->StartRoutine(Write(log, 'n', 0, 2));
  co_await NextFrame();
  *log += "never";
}

TEST_F(RoutineTest, StoppedFromInsideItRunsOnToItsNextWaitAndSparesDelayedCalls) {
  // Started first, it resumes ahead of the writer and stops it after one a. The n routine begins
  // after the stop, so it survives.
  root.StartRoutine(StopEverything(&root, &log));
  root.StartRoutine(Write(&log, 'a', 0, 100));
  root.After(0.1, [&] { log += 'd'; });
  root.After(0.1, [&] { log += "never"; }).Stop();
  Run(1);
  EXPECT_EQ(log, "asnnd");
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("lost a card");
}

Routine AwaitFailure(std::string* log) {
  co_await Fail();
  *log += "never";
}

TEST_F(RoutineTest, AnExceptionEndsTheCallerTooAndIsCounted) {
  root.StartRoutine(AwaitFailure(&log));
  RunFrames(3);
  EXPECT_EQ(log, "");
  EXPECT_EQ(stage.faults.Last(), "lost a card");
  expectedFaults = 1;
}

}  // namespace
}  // namespace orlimar
