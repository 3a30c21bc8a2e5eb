#include "net/timers.hpp"

namespace orlimar {

void Timers::After(const Tracked& owner, double seconds, Task task) {
  waiting.emplace(clock.Elapsed() + seconds, owner.Guard(std::move(task)));
}

Subscription Timers::After(double seconds, Task task) {
  auto life = std::make_unique<Tracked>();
  After(*life, seconds, std::move(task));
  return Subscription(std::move(life));
}

void Timers::RunDue() {
  if (waiting.empty()) return;
  const double now = clock.Elapsed();
  // Counted, so that a task which sets itself again with no delay cannot hold the loop.
  for (std::size_t left = waiting.size(); left > 0 && !waiting.empty() && waiting.begin()->first <= now; --left) {
    waiting.extract(waiting.begin()).mapped()();
  }
}

std::optional<double> Timers::SecondsToNext() const {
  if (waiting.empty()) return std::nullopt;
  return waiting.begin()->first - clock.Elapsed();
}

}  // namespace orlimar
