/*
 * Holds frames until Release hands them over together, and adapts the delay to how the output runs
 * dry.
 */
#include "platform/voice/jitter_buffer.hpp"

#include <algorithm>
#include <utility>

namespace orlimar {
namespace {

using voice::kFrameSeconds;

// A gap shorter than this was the network's doing, a longer one the speaker's.
constexpr double kLongestStutter = 0.25;
// How far beyond the delay sound may pile up.
constexpr double kSlack = 0.08;
constexpr std::size_t kMostWaiting = 16;
constexpr double kTolerance = 0.001;

}  // namespace

void JitterBuffer::Push(const VoiceFrame& frame, double now) {
  if (waiting.empty()) firstArrival = now;
  if (waiting.size() == kMostWaiting) waiting.pop_front();
  waiting.push_back(frame);
}

std::vector<VoiceFrame> JitterBuffer::Release(double queuedSeconds, double now) {
  if (waiting.empty()) return {};
  if (queuedSeconds < kTolerance) {
    // Taking `dryAt` lets one dry spell change the delay only once. Dry at 10.0 and seen at 10.1
    // lengthens it; seen at 10.4 shortens it.
    if (const std::optional<double> ranDry = std::exchange(dryAt, std::nullopt)) {
      const double change = now - *ranDry < kLongestStutter ? kFrameSeconds : -kFrameSeconds;
      delay = std::clamp(delay + change, kShortestDelay, kLongestDelay);
    }
    // A burst counts by its frames and a lone frame by its age, so it cannot wait for good.
    const double inHand = std::max(now - firstArrival, kFrameSeconds * (waiting.size() - 1));
    if (inHand < delay - kTolerance) return {};
  }

  const auto backlog = [&] { return queuedSeconds + kFrameSeconds * waiting.size(); };
  // At a delay of 0.04, trimming starts above 0.121 seconds. It drops the oldest until about one
  // frame over the delay is left, or none wait.
  if (backlog() > delay + kSlack + kTolerance) {
    while (!waiting.empty() && backlog() > delay + kFrameSeconds + kTolerance) waiting.pop_front();
  }
  dryAt = now + backlog();
  std::vector<VoiceFrame> released(waiting.begin(), waiting.end());
  waiting.clear();
  return released;
}

}  // namespace orlimar
