/*
 * Seats the players, ranks their scores, and settles what a selection of cards allows and where a
 * moved card lands. The functions keep no state between calls; MoveBeside changes the groups it is
 * given.
 */
#include "rules/rummy/table.hpp"

#include <algorithm>
#include <numeric>

namespace orlimar::rummy {

std::vector<int> DrawSeats(Random& random) {
  const int randomPlayerLimit = random.Range(4, 8);
  // A draw of 4 or 5 is itself the number of seats; a greater one means three seats.
  if (randomPlayerLimit > kSeatCount) return {kOwnSeat, 2, 3};
  std::vector<int> seats(randomPlayerLimit);
  std::iota(seats.begin(), seats.end(), kOwnSeat);
  return seats;
}

std::vector<int> RankByScore(std::span<const int> scores) {
  std::vector<int> ranking(scores.size());
  std::iota(ranking.begin(), ranking.end(), 0);
  // Scores of 30, 0 and 30 give the ranking 1, 0, 2.
  std::ranges::stable_sort(ranking, {}, [scores](int seat) { return scores[seat]; });
  return ranking;
}

Actions AllowedActions(GroupView selected, bool hasDrawn, int score) {
  const bool discard = hasDrawn && selected.size() == 1;
  // The front card is read only if `discard` holds, which guarantees that there is one.
  return {.group = selected.size() > 1, .discard = discard, .show = discard && score == selected.front().Point()};
}

void MoveBeside(Groups& groups, IndianRummyCard moved, IndianRummyCard neighbour, bool fromLeft) {
  for (Group& group : groups) {
    // Erasing comes before the search because it shifts the cards of the group. The neighbour must
    // be another card that lies in one of the groups, or the moved card is gone.
    std::erase(group, moved);
    const auto place = std::ranges::find(group, neighbour);
    if (place != group.end()) group.insert(place == group.begin() && fromLeft ? place : place + 1, moved);
  }
}

}  // namespace orlimar::rummy
