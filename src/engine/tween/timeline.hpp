#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace orlimar {

// The state behind a Tween handle: a playhead over one animated value, or over other timelines.
class Timeline {
 public:
  Timeline(Handle<const StageObject> target, double duration) : target(std::move(target)), duration(duration) {}

  bool IsActive() const { return !killed && target; }
  bool IsPlaying() const { return IsActive() && !paused && (backwards ? elapsed > 0 : !completed); }
  double TotalTime() const;
  float ElapsedFraction() const;

  void Advance(double seconds);
  void Complete(bool withCallbacks);
  void Restart();
  void AddChild(double at, std::shared_ptr<Timeline> child);
  // Lets go of the callbacks, which may hold a handle to this very timeline.
  void Dispose();

  Handle<const StageObject> target;
  double duration;
  double delay = 0;
  double lastAppendedAt = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::kRestart;
  EaseCurve curve = ease::OutQuad;
  std::function<Tween::Apply()> begin;
  Tween::Callback onStart, onUpdate, onLoop, onComplete, onRewind;
  bool kept = false, paused = false, backwards = false, killed = false, completed = false, nested = false;

 private:
  struct Child {
    double at;
    std::shared_ptr<Timeline> timeline;
  };

  void Seek(double time, bool withCallbacks);
  // Reads the start value, after onStart, which may kill the timeline.
  void Begin(bool withCallbacks);
  void Show(int loop, double timeInLoop, bool withCallbacks);
  void ShowChildren(double position, bool withCallbacks);
  void RewindChildren();
  int LoopAt(double time) const;

  std::vector<Child> children;
  Tween::Apply apply;
  double waited = 0;
  double elapsed = 0;
  double shownPosition = 0;
  bool started = false;
};

}  // namespace orlimar
