#pragma once

#include <functional>
#include <utility>

namespace orlimar::leads {

// A one-shot timer that its owner drives, frame by frame.
class Ticker {
 public:
  using Action = std::function<void()>;

  void Start() { isRunning = true; }
  // Stops it and forgets the time passed. The frequency and the action stay.
  void Reset() {
    isRunning = false;
    currentPassedTime = 0;
  }
  bool IsRunning() const { return isRunning; }

  void QueAction(Action action) { actionToRun = std::move(action); }
  void SetFrequency(float seconds) { frequencyTime = seconds; }
  float GetFrequency() const { return frequencyTime; }

  void UpdateTick(float dt) { currentPassedTime += dt; }
  bool HasEnoughTimePassed() const { return frequencyTime < currentPassedTime; }

  // Does nothing without an action. It resets first, so that the action may start it again.
  void Execute(bool willPersist) {
    if (!actionToRun) return;
    const Action action = willPersist ? actionToRun : std::exchange(actionToRun, {});
    Reset();
    action();
  }

  // The owner's step for one frame.
  void Advance(float dt, bool willPersist = false) {
    if (!isRunning) return;
    UpdateTick(dt);
    if (HasEnoughTimePassed()) Execute(willPersist);
  }

 private:
  float frequencyTime = 0;
  float currentPassedTime = 0;
  bool isRunning = false;
  Action actionToRun;
};

}  // namespace orlimar::leads
