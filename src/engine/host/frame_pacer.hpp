#pragma once

#include "base/clock.hpp"

namespace orlimar {

// Keeps frames on a schedule of their own, so that one that ends late does not slow the rate.
class FramePacer {
 public:
  explicit FramePacer(const Clock& clock) : clock(clock), currentFrameTime(clock.Elapsed()) {}

  // Schedules the next frame and gives the seconds until it is due. After a stall that is 0 until frames have caught
  // up, but no more than a second's worth is ever owed.
  double Advance(float rate);
  // Advances, then blocks until the frame is due.
  void WaitForNextFrame(float rate);
  // Forgets what is owed, as after a time in the background.
  void Restart() { currentFrameTime = clock.Elapsed(); }

 private:
  const Clock& clock;
  double currentFrameTime;
};

}  // namespace orlimar
