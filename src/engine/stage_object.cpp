/*
 * Forwards the calls of nodes and components to their stage. Delayed calls are small routines too,
 * started under a task kind of their own, so stopping an object's routines leaves its delayed
 * calls running, and the other way round.
 */
#include "engine/stage_object.hpp"

#include "engine/stage.hpp"

namespace orlimar {
namespace {

Routine CallOnce(double delay, std::function<void()> call) {
  // Even a delay of 0 waits for a later frame, as the scheduler skips what went to sleep in the
  // current one.
  co_await Seconds(delay);
  call();
}

Routine CallRepeatedly(double firstDelay, double period, std::function<void()> call) {
  for (double delay = firstDelay;; delay = period) {
    // Each wait counts from the frame of the last call, so lateness adds up: a period of 0.1 with
    // frames of 0.03 calls every 0.12. An exception from the call ends the repetition.
    co_await Seconds(delay);
    call();
  }
}

}  // namespace

Random& StageObject::GetRandom() const { return stage.random; }

double StageObject::Time() const { return stage.Time(); }

float StageObject::DeltaTime() const { return stage.DeltaTime(); }

void* StageObject::FindService(const std::type_info& type) const { return stage.FindService(type); }

RoutineHandle StageObject::StartRoutine(Routine routine) {
  return stage.scheduler.Start(*this, std::move(routine), TaskKind::kRoutine);
}

void StageObject::StopAllRoutines() { stage.scheduler.StopAll(*this, TaskKind::kRoutine); }

RoutineHandle StageObject::After(double seconds, std::function<void()> call) {
  return stage.scheduler.Start(*this, CallOnce(seconds, std::move(call)), TaskKind::kDelayedCall);
}

RoutineHandle StageObject::Every(double firstDelay, double period, std::function<void()> call) {
  return stage.scheduler.Start(*this, CallRepeatedly(firstDelay, period, std::move(call)), TaskKind::kDelayedCall);
}

void StageObject::CancelDelayedCalls() { stage.scheduler.StopAll(*this, TaskKind::kDelayedCall); }

}  // namespace orlimar
