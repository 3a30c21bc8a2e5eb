#include "engine/scheduler.hpp"

#include <algorithm>

namespace orlimar {
namespace {

// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

struct RoutineTask {
  bool IsRunning() const { return !ended && owner; }

  const Scheduler& scheduler;
  Routine routine;
  Handle<const Tracked> owner;
  TaskKind kind;
  bool ended = false;

  std::coroutine_handle<> sleeper;
  std::uint64_t sleptInFrame = 0;
  double wakeTime = 0;
  std::function<bool()> condition;
};

void SuspendRoutine(Routine::Frame frame, double seconds, std::function<bool()> condition) {
  RoutineTask& task = *frame.promise().task;
  task.sleeper = frame;
  task.sleptInFrame = task.scheduler.FrameNumber();
  task.wakeTime = task.scheduler.Time() + seconds - kTimeTolerance;
  task.condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
  const auto running = task.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto running = task.lock()) running->ended = true;
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
  SuspendRoutine(frame, 0, [other = *this] { return !other.IsRunning(); });
}

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine, TaskKind kind) {
  if (!owner.IsAlive()) return {};
  const Routine::Frame frame = routine.frame;
  const auto task = std::make_shared<RoutineTask>(*this, std::move(routine), owner, kind);
  frame.promise().task = task.get();
  task->sleeper = frame;
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Tracked& owner, TaskKind kind) {
  for (const auto& task : tasks) {
    if (task->kind == kind && task->owner.Get() == &owner) task->ended = true;
  }
}

void Scheduler::BeginFrame(double seconds) {
  time += seconds;
  ++frameNumber;
}

void Scheduler::ResumeDue() {
  // Routines started meanwhile join the end of the list, and have slept in this frame. They may move the list, so it
  // is walked by index.
  for (std::size_t i = 0; i < tasks.size(); ++i) {  // NOLINT(modernize-loop-convert)
    RoutineTask& task = *tasks[i];
    if (!task.IsRunning() || task.sleptInFrame == frameNumber || time < task.wakeTime) continue;
    bool due = !task.condition;
    if (!due && !faults.Contain([&] { due = task.condition(); })) task.ended = true;
    if (due) Resume(task);
  }
}

void Scheduler::Resume(RoutineTask& task) {
  task.sleeper.resume();
  if (!task.routine.frame.done()) return;
  task.ended = true;
  faults.Contain([&] { task.routine.await_resume(); });
}

void Scheduler::Sweep() {
  // A routine's locals may start or stop others as they go, so the list is put in order first.
  std::vector<std::shared_ptr<RoutineTask>> ended;
  std::erase_if(tasks, [&](const auto& task) {
    if (task->IsRunning()) return false;
    ended.push_back(task);
    return true;
  });
}

}  // namespace orlimar
