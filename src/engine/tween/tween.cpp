/*
 * Makes timelines and steers them through light handles. A new Tween creates a shared timeline and
 * adds it to its target's stage, and the setters then go through With, which changes that timeline
 * only while it is active and hands back another handle to it. State lives in the timeline, so
 * copies of a handle act on the same animation. A Sequence is a tween that starts with no length
 * and takes the timelines of other tweens as children.
 */
#include "engine/tween/tween.hpp"

#include "engine/stage.hpp"
#include "engine/tween/timeline.hpp"

namespace orlimar {
namespace {

// Wraps the callback as the completion of a timeline of zero length, so that a sequence can place
// it like any other child. It is made without a Tween, and so never joins the stage's own list.
std::shared_ptr<Timeline> MakeCall(const Timeline& sequence, Tween::Callback callback) {
  auto call = std::make_shared<Timeline>(sequence.target, 0);
  call->onComplete = std::move(callback);
  return call;
}

}  // namespace

Tween::Tween(StageObject& target, float seconds, std::function<Apply()> begin)
    : timeline(std::make_shared<Timeline>(target, std::max(seconds, 0.f))) {
  timeline->begin = std::move(begin);
  // The stage's list shares ownership, which is why the animation goes on when the handle is
  // dropped.
  target.GetStage().tweens.Add(timeline);
}

// The change runs at once or not at all, so the lambdas below may capture parameters by reference
// and move from them.
template <typename Change>
Tween Tween::With(Change change) const {
  // A callback may drop the last handle, this one included.
  Tween self = *this;
  if (self.IsActive()) change(*self.timeline);
  return self;
}

Tween Tween::Ease(EaseCurve curve) const {
  return With([&](Timeline& t) { t.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
  return With([&](Timeline& t) {
    t.loops = count;
    t.loopMode = mode;
  });
}

Tween Tween::Keep() const {
  return With([](Timeline& t) { t.kept = true; });
}

Tween Tween::OnStart(Callback callback) const {
  return With([&](Timeline& t) { t.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
  return With([&](Timeline& t) { t.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::OnRewind(Callback callback) const {
  return With([&](Timeline& t) { t.onRewind = std::move(callback); });
}

Tween Tween::Pause() const {
  return With([](Timeline& t) { t.paused = true; });
}

Tween Tween::Play() const {
  return With([](Timeline& t) { t.paused = false; });
}

void Tween::PlayForwards() const {
  Play().With([](Timeline& t) { t.backwards = false; });
}

void Tween::PlayBackwards() const {
  Play().With([](Timeline& t) { t.backwards = true; });
}

void Tween::Restart() const {
  With([](Timeline& t) { t.Restart(); });
}

void Tween::Kill() const {
  // Only marks the timeline; TweenRunner::Sweep takes it out of the list later.
  With([](Timeline& t) { t.killed = true; });
}

void Tween::Complete(bool withCallbacks) const {
  With([&](Timeline& t) { t.Complete(withCallbacks); });
}

bool Tween::IsActive() const { return timeline && timeline->IsActive(); }

bool Tween::IsPlaying() const { return timeline && timeline->IsPlaying(); }

float Tween::ElapsedFraction() const { return timeline ? timeline->ElapsedFraction() : 0; }

float Tween::Duration() const { return timeline ? static_cast<float>(timeline->TotalTime()) : 0; }

void Tween::await_suspend(Routine::Frame frame) const {
  // The condition holds its own pointer, so it outlives this handle. A kept tween stays active
  // after its end, hence the separate test of `completed`.
  SuspendRoutine(frame, 0, [timeline = timeline] { return !timeline || !timeline->IsActive() || timeline->completed; });
}

void Tween::KillAll(const StageObject& target) {
  for (const auto& timeline : target.GetStage().tweens.Of(target)) timeline->killed = true;
}

void Tween::CompleteAll(const StageObject& target, bool withCallbacks) {
  // Of returns a list of its own, so callbacks may make tweens during this loop.
  for (const auto& timeline : target.GetStage().tweens.Of(target)) timeline->Complete(withCallbacks);
}

Sequence::Sequence(StageObject& owner) : Tween(owner, 0, {}) {}

Sequence Sequence::Append(const Tween& tween) const {
  // Moves the mark that Join uses: at a duration of 2, this tween starts at 2, and so does one
  // joined next.
  if (IsActive()) timeline->lastAppendedAt = timeline->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  if (IsActive() && tween.timeline) timeline->AddChild(timeline->lastAppendedAt, tween.timeline);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (IsActive() && tween.timeline) timeline->AddChild(atSeconds, tween.timeline);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The mark takes the old duration while the duration grows: from 2, an interval of 0.5 gives 2.5
  // and leaves the mark at 2, so a joined tween starts along with the pause.
  if (IsActive()) timeline->lastAppendedAt = std::exchange(timeline->duration, timeline->duration + seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  if (!IsActive()) return *this;
  timeline->lastAppendedAt = timeline->duration;
  timeline->AddChild(timeline->duration, MakeCall(*timeline, std::move(callback)));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
  // Leaves the mark alone, so a later Join still starts with the last thing appended.
  if (IsActive()) timeline->AddChild(atSeconds, MakeCall(*timeline, std::move(callback)));
  return *this;
}

}  // namespace orlimar
