/*
 * Turns coin counts and match results into short strings, with plain arithmetic and no state.
 */
#include "lobby/hub/figures.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace orlimar {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

}  // namespace

std::string ShortAmount(int coins) {
  // Widened to 64 bits first, so the lowest int keeps a valid magnitude and the multiplication by
  // ten below cannot overflow.
  const long long magnitude = std::llabs(coins);
  if (magnitude < kThousand) return std::to_string(coins);
  const int unit = magnitude < kMillion ? kThousand : kMillion;
  // Integer division does the cutting: 1,299 gives 12 and prints "1.2K", and 999,999 gives 9999
  // and stays "999.9K".
  const long long tenths = magnitude * 10 / unit;
  return fmt::format("{}{}.{}{}", coins < 0 ? "-" : "", tenths / 10, tenths % 10, unit == kMillion ? 'M' : 'K');
}

std::string PodiumAmount(int coins) {
  return coins > kMillion ? fmt::format("{:.2f}M", static_cast<double>(coins) / kMillion) : std::to_string(coins);
}

std::string WinRate(int played, int won) { return fmt::format("{:.2f}", played > 0 ? 100.0 * won / played : 0.0); }

}  // namespace orlimar
