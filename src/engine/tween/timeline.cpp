/*
 * Moves a playhead through a tween's loops and shows the value, or the child timelines, at that
 * place. Advance and Complete go through Seek, which finishes each loop passed, shows the new
 * position and calls back. Children are moved by their parent's ShowChildren, not by Advance. A
 * callback may kill the timeline or its target, so IsActive is asked again after the calls.
 */
#include "engine/tween/timeline.hpp"

#include <algorithm>
#include <limits>
#include <ranges>

namespace orlimar {
namespace {

// Keeps a tween of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-6;

// By value, as the callback may replace itself.
void Call(Tween::Callback callback) {
  if (callback) callback();
}

}  // namespace

double Timeline::TotalTime() const {
  // An endless tween without length totals 0, so it can complete. Loop counts below 1 count as
  // one, kForever aside.
  return loops == kForever && duration > 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
}

float Timeline::ElapsedFraction() const {
  if (duration <= 0) return completed ? 1 : 0;
  return static_cast<float>(loops == kForever ? std::fmod(elapsed, duration) / duration : elapsed / TotalTime());
}

void Timeline::Advance(double seconds) {
  if (backwards) {
    Seek(elapsed - seconds, true);
    if (elapsed <= 0 && IsActive()) Call(onRewind);
    return;
  }
  // Time left over from the delay goes into the tween: with 0.1 still to wait, a frame of 0.25
  // moves the playhead by 0.15.
  const double waiting = std::clamp(delay - waited, 0.0, seconds);
  waited += waiting;
  if (waited >= delay - kTimeTolerance) Seek(elapsed + seconds - waiting, true);
}

void Timeline::Complete(bool withCallbacks) {
  // An endless timeline has no end to jump to.
  if (IsActive() && !completed && std::isfinite(TotalTime())) Seek(TotalTime(), withCallbacks);
}

void Timeline::Restart() {
  // The started flag stays set, so a second run reuses the first start value and does not call
  // onStart. The delay is waited out again.
  if (started) Show(0, 0, false);
  RewindChildren();
  elapsed = waited = 0;
  completed = paused = backwards = false;
}

int Timeline::LoopAt(double time) const {
  if (duration <= 0) return 0;
  const int loop = static_cast<int>(time / duration);
  // The very end belongs to the last loop: at time 3 with three loops of 1, the index is 2, not 3.
  return loops == kForever ? loop : std::min(loop, std::max(loops, 1) - 1);
}

void Timeline::Seek(double time, bool withCallbacks) {
  if (!IsActive()) return;
  if (!std::exchange(started, true)) Begin(withCallbacks);
  if (!IsActive()) return;
  const bool atEnd = time >= TotalTime() - kTimeTolerance;
  const bool wasCompleted = std::exchange(completed, atEnd);
  const int firstLoop = LoopAt(elapsed);
  elapsed = atEnd ? TotalTime() : std::max(time, 0.0);
  const int lastLoop = LoopAt(elapsed);

  // With a duration of 1, going from 0.5 to 2.25 ends loops 0 and 1, with onLoop after each, and
  // then shows loop 2 at 0.25. Going backwards skips this.
  for (int loop = firstLoop; loop < lastLoop && IsActive(); ++loop) {
    Show(loop, duration, withCallbacks);
    if (loopMode == LoopMode::kRestart) RewindChildren();
    if (withCallbacks) Call(onLoop);
  }
  if (IsActive()) Show(lastLoop, atEnd ? duration : elapsed - lastLoop * duration, withCallbacks);
  if (IsActive() && withCallbacks) Call(onUpdate);
  if (!IsActive() || !atEnd || wasCompleted) return;
  // Set before the last callbacks, so they find the timeline inactive unless it is kept or nested.
  // That is why onComplete asks only for the target.
  killed = !kept && !nested;
  if (withCallbacks) Call(onLoop);
  if (withCallbacks && target) Call(onComplete);
}

void Timeline::Begin(bool withCallbacks) {
  if (withCallbacks) Call(onStart);
  if (IsActive() && begin) apply = begin();
}

void Timeline::Show(int loop, double timeInLoop, bool withCallbacks) {
  // Odd yoyo loops run from the end: 0.5 into a loop of 2 shows position 1.5.
  const double position = loopMode == LoopMode::kYoyo && loop % 2 == 1 ? duration - timeInLoop : timeInLoop;
  if (apply) apply(curve(duration > 0 ? static_cast<float>(position / duration) : 1));
  ShowChildren(position, withCallbacks);
}

void Timeline::ShowChildren(double position, bool withCallbacks) {
  if (position >= std::exchange(shownPosition, position)) {
    for (std::size_t i = 0; i < children.size() && IsActive(); ++i) {
      // A copy, which keeps the child alive if a callback empties the list.
      const auto [at, child] = children[i];
      // Completed children are left alone, so they do not overwrite what later ones have set.
      if (position >= at - kTimeTolerance && !child->completed) child->Seek(position - at, withCallbacks);
    }
    return;
  }
  // Latest first, so that where children share a value, the earliest has the last word.
  for (const auto& child : children | std::views::reverse) {
    Timeline& timeline = *child.timeline;
    const double local = position - child.at;
    if (timeline.elapsed > std::max(local, 0.0)) timeline.Seek(local, false);
    // A child without length has elapsed 0 and is not sought above; still marked completed, it
    // would not run again.
    if (local < 0) timeline.completed = false;
  }
}

void Timeline::RewindChildren() {
  // A position before the start takes every child that starts at 0 or later back to its beginning.
  ShowChildren(-1, false);
  shownPosition = 0;
}

void Timeline::AddChild(double at, std::shared_ptr<Timeline> child) {
  child->nested = true;
  if (child->loops == kForever) child->loops = 1;
  // Seek knows nothing of delays, so the child's is added to its start: at 1 with delay 0.5 and
  // length 2, it ends at 3.5.
  at += child->delay;
  duration = std::max(duration, at + child->TotalTime());
  // Children with the same start keep the order in which they were added.
  children.insert(std::ranges::upper_bound(children, at, {}, &Child::at), {at, std::move(child)});
}

void Timeline::Dispose() {
  killed = true;
  onStart = onUpdate = onLoop = onComplete = onRewind = nullptr;
  begin = nullptr;
  apply = nullptr;
  for (const Child& child : std::exchange(children, {})) child.timeline->Dispose();
}

}  // namespace orlimar
