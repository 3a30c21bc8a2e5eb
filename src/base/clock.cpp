/*
 * Reads elapsed seconds off the steady clock and dates off the system clock, while ManualClock
 * works out its date from its start and the seconds advanced.
 */
#include "base/clock.hpp"

namespace orlimar {

using FractionalSeconds = std::chrono::duration<double>;

double SystemClock::Elapsed() const { return FractionalSeconds(std::chrono::steady_clock::now() - start).count(); }

WallTime SystemClock::Now() const { return std::chrono::system_clock::now(); }

WallTime ManualClock::Now() const {
  return start + std::chrono::round<std::chrono::microseconds>(FractionalSeconds(elapsed.load()));
}

}  // namespace orlimar
