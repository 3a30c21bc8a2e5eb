/*
 * Compares the hands at the end of a round. CheckTheHighHands gives every seat a value, from which
 * the other functions pick the winner and a possible second one.
 */
#include "rules/teen_patti/showdown.hpp"

#include <algorithm>

namespace orlimar::teen_patti {
namespace {

// Lower than any real hand, whose strength is at least 200.
constexpr HandValue kPacked = {-1, -1};

}  // namespace

std::vector<HandValue> CheckTheHighHands(std::span<const SeatHand> seats) {
  std::vector<HandValue> values;
  for (const SeatHand& seat : seats) values.push_back(seat.isPacked ? kPacked : ValueOf(seat.cards));
  return values;
}

int GetWinnerIndex(std::span<const SeatHand> seats) {
  // Without this, a table where all have packed would name seat 0 the winner.
  if (TotalActivePlayer(seats) == 0) return kNoSeat;
  const std::vector<HandValue> values = CheckTheHighHands(seats);
  return static_cast<int>(std::ranges::max_element(values) - values.begin());
}

int CheckIsThereAnySameCardHolder(std::span<const SeatHand> seats, int seat) {
  const std::vector<HandValue> values = CheckTheHighHands(seats);
  for (int other = 0; other < std::ssize(seats); ++other) {
    // Packed seats all share one value, so they are left out explicitly.
    if (other != seat && !seats[other].isPacked && values[other] == values.at(seat)) return other;
  }
  return kNoSeat;
}

int TotalActivePlayer(std::span<const SeatHand> seats) {
  return static_cast<int>(std::ranges::count(seats, false, &SeatHand::isPacked));
}

}  // namespace orlimar::teen_patti
