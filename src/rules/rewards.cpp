/*
 * Turns one random draw into a weighted index.
 */
#include "rules/rewards.hpp"

#include <numeric>

namespace orlimar::rewards {

int PickByWeight(std::span<const int> weights, Random& random) {
  int draw = random.Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  for (int index = 0; index < std::ssize(weights); ++index) {
    // With weights 25 and 22, a draw of 30 leaves 5, then -17: index 1.
    draw -= weights[index];
    if (draw < 0) return index;
  }
  return 0;
}

}  // namespace orlimar::rewards
