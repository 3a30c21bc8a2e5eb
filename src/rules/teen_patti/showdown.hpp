#pragma once

#include <span>
#include <vector>

#include "rules/teen_patti/hand.hpp"

namespace orlimar::teen_patti {

inline constexpr int kNoSeat = -1;

// What a showdown needs to know of a seat. The cards of a packed seat are never looked at.
struct SeatHand {
  Cards cards;
  bool isPacked = false;
};

// The value of each seat's hand, in seat order; -1 and -1 for a packed seat.
std::vector<HandValue> CheckTheHighHands(std::span<const SeatHand> seats);

// The seat with the best hand, the earliest among equals; kNoSeat when all have packed.
int GetWinnerIndex(std::span<const SeatHand> seats);

// The second winner, who splits the pot with `seat`: the first other active seat with the same rank and values, or
// kNoSeat. A third such seat gets nothing.
int CheckIsThereAnySameCardHolder(std::span<const SeatHand> seats, int seat);

int TotalActivePlayer(std::span<const SeatHand> seats);

}  // namespace orlimar::teen_patti
