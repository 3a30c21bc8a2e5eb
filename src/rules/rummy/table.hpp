#pragma once

// Who plays, for what, and what the person may do with the hand.

#include <span>
#include <vector>

#include "base/random.hpp"
#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

inline constexpr int kSeatCount = 5;
inline constexpr int kOwnSeat = 0;
// Every seat puts this into the pot, and the winner takes it all.
inline constexpr int kAnte = 10;

// The seats that take part, in playing order: three at half of the tables, four or five at a quarter each.
std::vector<int> DrawSeats(Random& random);

// Indexes into `scores`, lowest score first. Of equals the earlier seat leads, so the person wins a tie.
std::vector<int> RankByScore(std::span<const int> scores);

struct Actions {
  bool group = false;
  bool discard = false;
  // A discard that takes all the hand's counting points with it.
  bool show = false;

  bool operator==(const Actions&) const = default;
};

Actions AllowedActions(GroupView selected, bool hasDrawn, int score);

// Moves a card into its neighbour's group, after the neighbour. Only from the left of a group's first card does it go
// before. The group that it leaves stays, even when empty.
void MoveBeside(Groups& groups, IndianRummyCard moved, IndianRummyCard neighbour, bool fromLeft);

}  // namespace orlimar::rummy
