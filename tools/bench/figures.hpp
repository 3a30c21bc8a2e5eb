#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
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

inline double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

}  // namespace orlimar
