#pragma once

// What is at stake at a paid table. In Hazari four entry fees make a first prize of three and a second prize of one. In
// Nine Card each match puts four fees into a pot, which a draw leaves on the table for the next match.

namespace orlimar {

// Positions count from 1.
int HazariPrize(int entryFee, int position);
int NineCardPot(int perHandCost, int drawsInARow);

inline constexpr int kMostXpOfAMatch = 12;
constexpr int HazariXp(int position) { return position == 1 ? kMostXpOfAMatch : 5; }
constexpr int NineCardXp(bool won) { return won ? 3 : 1; }

}  // namespace orlimar
