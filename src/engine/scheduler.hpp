#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/faults.hpp"
#include "engine/routine.hpp"

namespace orlimar {

enum class TaskKind { kRoutine, kDelayedCall };

// Runs a stage's routines, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(Faults& faults) : faults(faults) {}

  RoutineHandle Start(const Tracked& owner, Routine routine, TaskKind kind);
  void StopAll(const Tracked& owner, TaskKind kind);

  void BeginFrame(double seconds);
  void ResumeDue();
  // Frees the routines that have ended or lost their owner.
  void Sweep();

  double Time() const { return time; }
  std::uint64_t FrameNumber() const { return frameNumber; }

 private:
  void Resume(RoutineTask& task);

  Faults& faults;
  std::vector<std::shared_ptr<RoutineTask>> tasks;
  double time = 0;
  std::uint64_t frameNumber = 0;
};

}  // namespace orlimar
