#pragma once

#include <functional>
#include <memory>

#include "engine/routine.hpp"
#include "engine/stage_object.hpp"
#include "engine/tween/ease.hpp"

namespace orlimar {

class Timeline;

enum class LoopMode { kRestart, kYoyo };
inline constexpr int kForever = -1;

// A running animation. It plays from the moment it is made, whether or not this handle is kept, and ends silently with
// its target. Every call is harmless on an empty or ended one. Awaiting it waits until it has completed or been killed.
class Tween : public Sleeps {
 public:
  using Callback = std::function<void()>;
  // Writes the value for a share of the way.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // `begin` runs when the delay is over, so that it can read the value to start from.
  Tween(StageObject& target, float seconds, std::function<Apply()> begin);

  // The default is ease::OutQuad.
  Tween Ease(EaseCurve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopMode mode = LoopMode::kRestart) const;
  // Keeps the tween after it has completed, so that it can be played backwards or restarted.
  Tween Keep() const;

  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnLoop(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  // Played backwards to its start.
  Tween OnRewind(Callback callback) const;

  Tween Pause() const;
  // Goes on in the direction that it had.
  Tween Play() const;
  void PlayForwards() const;
  void PlayBackwards() const;
  void Restart() const;
  // Stops where it is, with no callback.
  void Kill() const;
  // Jumps to the end. An endless tween has none, and is left alone.
  void Complete(bool withCallbacks = true) const;

  // Not yet killed, by completing or otherwise.
  bool IsActive() const;
  bool IsPlaying() const;
  // Of the whole time, loops included and delay not; of the present loop for an endless one.
  float ElapsedFraction() const;
  float Duration() const;

  void await_suspend(Routine::Frame frame) const;

  // Ends every tween of this node or component, by killing or by completing it.
  static void KillAll(const StageObject& target);
  static void CompleteAll(const StageObject& target, bool withCallbacks = true);

 protected:
  std::shared_ptr<Timeline> timeline;

 private:
  friend class Sequence;
  template <typename Change>
  Tween With(Change change) const;
};

// Tweens on one time line. Add them in the frame in which they and the sequence were made.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(StageObject& owner);

  // After all that is there.
  Sequence Append(const Tween& tween) const;
  // Together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float atSeconds, Callback callback) const;
};

}  // namespace orlimar
