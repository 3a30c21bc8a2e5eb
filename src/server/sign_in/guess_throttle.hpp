#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "base/clock.hpp"

namespace orlimar {

// Slows down guessing at one name's password: after a few free tries, each must wait twice as long as the last.
class GuessThrottle {
 public:
  static constexpr int kFreeTries = 5;
  static constexpr double kFirstWait = 2;
  static constexpr double kLongestWait = 300;

  explicit GuessThrottle(const Clock& clock) : clock(clock) {}

  // A try counts as wrong from the start, so that many at once gain nothing.
  bool Try(const std::string& name) {
    Record& record = records[name];
    if (clock.Elapsed() < record.blockedUntil) return false;
    if (++record.tries >= kFreeTries) {
      record.blockedUntil = clock.Elapsed() + std::min(std::ldexp(kFirstWait, record.tries - kFreeTries), kLongestWait);
    }
    return true;
  }

  void Succeeded(const std::string& name) { records.erase(name); }

 private:
  struct Record {
    int tries = 0;
    double blockedUntil = 0;
  };

  const Clock& clock;
  std::map<std::string, Record> records;
};

}  // namespace orlimar
