#pragma once

#include <atomic>
#include <chrono>

namespace orlimar {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock was made. Never runs backwards.
  virtual double Elapsed() const = 0;
  // The date and time of day, in UTC.
  virtual WallTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Elapsed() const override;
  WallTime Now() const override;

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  // Noon on 15 January 2030.
  static constexpr WallTime kDefaultStart{std::chrono::seconds(1'894'708'800)};

  explicit ManualClock(WallTime start = kDefaultStart) : start(start) {}
  void Advance(double seconds) { elapsed = elapsed + seconds; }
  double Elapsed() const override { return elapsed; }
  WallTime Now() const override;

 private:
  WallTime start;
  std::atomic<double> elapsed = 0;
};

}  // namespace orlimar
