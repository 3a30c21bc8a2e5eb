#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "protocol/voice/messages.hpp"

namespace orlimar {

using VoiceFrame = std::array<std::int16_t, voice::kFrameSamples>;

// Turns one speaker's unevenly arriving frames into even sound. When the output has run dry, speech waits a moment so
// that there is some in hand; every stutter lengthens that wait. After a stall the stale frames are dropped, so the
// speaker does not stay behind.
class JitterBuffer {
 public:
  static constexpr double kShortestDelay = 0.04;
  static constexpr double kLongestDelay = 0.12;

  void Push(const VoiceFrame& frame, double now);
  // The frames to give to the output now, which still has `queuedSeconds` to play.
  std::vector<VoiceFrame> Release(double queuedSeconds, double now);

 private:
  std::deque<VoiceFrame> waiting;
  double firstArrival = 0;
  double delay = kShortestDelay;
  // When the output will have played all that it was given.
  std::optional<double> dryAt;
};

}  // namespace orlimar
