#include "engine/host/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace orlimar {
namespace {

// A sleep may end late, so the last stretch is waited out awake.
constexpr double kAwake = 0.01;

}  // namespace

double FramePacer::Advance(float rate) {
  const double now = clock.Elapsed();
  currentFrameTime = std::max(currentFrameTime + 1.0 / std::max(rate, 1.f), now - mostOwed);
  return std::max(currentFrameTime - now, 0.0);
}

void FramePacer::WaitForNextFrame(float rate) {
  const std::chrono::duration<double> asleep(Advance(rate) - kAwake);
  std::this_thread::sleep_for(std::chrono::floor<std::chrono::milliseconds>(asleep));
  while (clock.Elapsed() < currentFrameTime) std::this_thread::yield();
}

}  // namespace orlimar
