#pragma once

#include <vector>

namespace orlimar {

// Levels by experience. Threshold i is the total at which level i + 1 ends. At or above the last one the player counts
// as level 1 again, with the whole experience as its gain.
struct Levels {
  // 100 levels, each 20 points longer than the one before.
  static Levels Standard();

  int LevelOf(int xp) const;
  // How far into its level the experience is.
  int GainOf(int xp) const;
  // How long a level is; 0 for one that does not exist.
  int SpanOf(int level) const;
  bool IsBeyondLast(int xp) const { return thresholds.empty() || xp >= thresholds.back(); }

  std::vector<int> thresholds;
};

}  // namespace orlimar
