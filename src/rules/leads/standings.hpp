#pragma once

#include <span>
#include <vector>

namespace orlimar {

inline constexpr int kNoPrizePosition = -1;

// The seats from the highest score down; equal scores stay in seat order.
std::vector<int> RankSeats(std::span<const int> scores);

// 1 or 2 for a seat that has, or shares, that place; otherwise kNoPrizePosition.
int PrizePosition(std::span<const int> scores, int seat);

// A seat's place, from 1, in a ranking such as RankSeats gives. No place is shared.
int GetPlayerPosition(std::span<const int> ranking, int seat);
// That place if it is 1 or 2; otherwise kNoPrizePosition.
int PrizePositionIn(std::span<const int> ranking, int seat);

}  // namespace orlimar
