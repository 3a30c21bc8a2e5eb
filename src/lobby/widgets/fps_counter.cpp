/*
 * Writes the frame rate about every 0.6 seconds, taken from the length of a single frame.
 */
#include "lobby/widgets/fps_counter.hpp"

#include <fmt/core.h>

namespace orlimar {
namespace {

constexpr float kMeasureSeconds = 0.1f;
constexpr float kShownSeconds = 0.5f;

}  // namespace

void FPSCounter::OnPause(bool paused) {
  if (paused) fpsText.SetText("Pause");
}

Routine FPSCounter::Run() {
  while (true) {
    co_await Seconds(kMeasureSeconds);
    // A frame of 0.02 seconds gives 50; one of length 0 leaves the old text and avoids a division
    // by zero.
    if (DeltaTime() > 0) fpsText.SetText(fmt::format("FPS :{:.0f}", 1 / DeltaTime()));
    co_await Seconds(kShownSeconds);
  }
}

}  // namespace orlimar
