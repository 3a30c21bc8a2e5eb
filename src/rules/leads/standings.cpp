/*
 * Turns scores into seat orders and prize places, read either from the scores, where ties share a
 * place, or from a finished ranking, where they do not.
 */
#include "rules/leads/standings.hpp"

#include <algorithm>
#include <numeric>

namespace orlimar {

std::vector<int> RankSeats(std::span<const int> scores) {
  std::vector<int> seats(scores.size());
  std::iota(seats.begin(), seats.end(), 0);
  std::ranges::stable_sort(seats, std::greater(), [&](int seat) { return scores[seat]; });
  return seats;
}

int PrizePosition(std::span<const int> scores, int seat) {
  // Only higher scores count: 90, 90, 70 gives places 1, 1 and none.
  const auto ahead = std::ranges::count_if(scores, [&](int score) { return score > scores[seat]; });
  return ahead < 2 ? static_cast<int>(ahead) + 1 : kNoPrizePosition;
}

int GetPlayerPosition(std::span<const int> ranking, int seat) {
  return static_cast<int>(std::ranges::find(ranking, seat) - ranking.begin()) + 1;
}

int PrizePositionIn(std::span<const int> ranking, int seat) {
  const int position = GetPlayerPosition(ranking, seat);
  return position <= 2 ? position : kNoPrizePosition;
}

}  // namespace orlimar
