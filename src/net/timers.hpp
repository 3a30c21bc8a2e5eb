#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/clock.hpp"
#include "base/signal.hpp"

namespace orlimar {

// Tasks that wait for a moment on a clock. Those due at the same moment run in the order set. Not thread-safe.
class Timers {
 public:
  using Task = std::function<void()>;

  explicit Timers(const Clock& clock) : clock(clock) {}

  // Runs `task` once, unless `owner` is gone by then.
  void After(const Tracked& owner, double seconds, Task task);
  // Runs `task` once, unless the result has been reset, reassigned or destroyed by then.
  Subscription After(double seconds, Task task);

  void RunDue();
  std::optional<double> SecondsToNext() const;

 private:
  const Clock& clock;
  std::multimap<double, Task> waiting;
};

}  // namespace orlimar
