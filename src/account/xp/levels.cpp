/*
 * Finds the level, the gain within it and the span of a level from a rising list of thresholds.
 */
#include "account/xp/levels.hpp"

#include <algorithm>

namespace orlimar {

Levels Levels::Standard() {
  constexpr int kLevelCount = 100;
  Levels levels;
  // The totals are 20, 60, 120 and so on, which makes spans of 20, 40 and 60.
  for (int i = 0; i < kLevelCount; ++i) levels.thresholds.push_back(10 * (i + 1) * (i + 2));
  return levels;
}

int Levels::LevelOf(int xp) const {
  if (IsBeyondLast(xp)) return 1;
  // A total equal to a threshold belongs to the next level: 19 is level 1, and 20 is level 2.
  return static_cast<int>(std::ranges::upper_bound(thresholds, xp) - thresholds.begin()) + 1;
}

int Levels::GainOf(int xp) const {
  const int level = LevelOf(xp);
  return level == 1 ? xp : xp - thresholds[level - 2];
}

int Levels::SpanOf(int level) const {
  if (thresholds.empty() || level > std::ssize(thresholds)) return 0;
  return level < 2 ? thresholds[0] : thresholds[level - 1] - thresholds[level - 2];
}

}  // namespace orlimar
