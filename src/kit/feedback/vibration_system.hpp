#pragma once

#include "engine/component.hpp"

namespace orlimar {

// Counts the time passed towards an interval, in seconds.
struct IntervalMonitor {
  explicit IntervalMonitor(float interval = 0) : timeInterval(interval) {}
  float GetInterval() const { return timeInterval; }
  void SetInterval(float newInterval) { timeInterval = newInterval; }

  float timePassed = 0;
  float timeInterval;
};

// One vibration at a time, while the player's settings allow it. It lives in the utility scene.
class VibrationSystem : public Singleton<VibrationSystem> {
 public:
  // In milliseconds.
  enum DurationType { MINIMAL = 50, MEDIUM_SHORT = 100, MEDIUM = 200, MEDIUM_HIGH = 400, MAX = 600 };

  explicit VibrationSystem(Node& node) : Singleton(node) {}

  bool IsOn() const;
  // For no less than MINIMAL and no more than MAX. Ignored while another vibration runs.
  void Vibrate(int milliseconds);

 private:
  void Update() override;

  IntervalMonitor vibrationMonitor;
  bool isBusy = false;
};

}  // namespace orlimar
