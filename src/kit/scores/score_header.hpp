#pragma once

#include "kit/scores/basic_score_handler.hpp"
#include "kit/seats/avatar_ui.hpp"

namespace orlimar {

// A row that names the score columns by where their seats are.
Node& AddSeatLabels(Node& panel, float y);

// A row of seats with pictures and names, in the order of the score columns.
struct SeatPictures {
  Node& holder;
  std::array<AvatarUI*, kScoreColumns> seats;
};
SeatPictures AddSeatPictures(Node& panel, float y);

}  // namespace orlimar
