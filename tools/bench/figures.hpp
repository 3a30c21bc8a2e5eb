#pragma once

#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/clock.hpp"

namespace orlimar {

enum class Better { kLower, kHigher };

// One line that scripts/bench gathers into its table, beside the program's own words:
// figure<TAB>name<TAB>value<TAB>unit<TAB>aim<TAB>lower|higher, where the aim may be empty.
inline void PrintFigure(std::string_view name, double value, std::string_view unit, std::optional<double> aim = {},
                        Better better = Better::kLower) {
  fmt::print("figure\t{}\t{}\t{}\t{}\t{}\n", name, value, unit, aim ? fmt::format("{}", *aim) : "",
             better == Better::kLower ? "lower" : "higher");
  std::fflush(stdout);
}

inline double Milliseconds(const auto& work) {
  const SystemClock stopwatch;
  work();
  return stopwatch.Elapsed() * 1000;
}

// The time that this thread spent working, which a busy machine does not lengthen as much.
inline double ProcessorMilliseconds(const auto& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec * 1e-6;
  };
  const double start = now();
  work();
  return now() - start;
}

// Of no samples there is no figure, rather than one that meets every aim below it.
inline double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

}  // namespace orlimar
