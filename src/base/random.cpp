/*
 * Draws numbers from a 64-bit state that Bits advances; Range and Value reduce its output.
 */
#include "base/random.hpp"

namespace orlimar {

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int least, int end) {
  if (end <= least) return least;
  // Widened first, since `end - least` can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - least);
  return static_cast<int>(least + static_cast<std::int64_t>(Bits() % span));
}

// 24 bits fit a float exactly, so rounding never gives 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

}  // namespace orlimar
