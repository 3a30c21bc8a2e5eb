#pragma once

#include <limits>

#include "base/clock.hpp"

namespace orlimar {

// Keeps frames on a schedule of their own, so that one that ends late does not slow the rate.
class FramePacer {
 public:
  // After a stall, frames make up for no more than `mostOwed` seconds of it.
  explicit FramePacer(const Clock& clock, double mostOwed = std::numeric_limits<double>::infinity())
      : clock(clock), mostOwed(mostOwed), currentFrameTime(clock.Elapsed()) {}

  // Schedules the next frame and gives the seconds until it is due. After a stall that is 0 until frames have caught
  // up.
  double Advance(float rate);
  // Advances, then blocks until the frame is due.
  void WaitForNextFrame(float rate);
  // Begins a new schedule.
  void Restart() { currentFrameTime = clock.Elapsed(); }

 private:
  const Clock& clock;
  double mostOwed;
  double currentFrameTime;
};

}  // namespace orlimar
