#pragma once

#include "engine/animator.hpp"
#include "matchmaking/random/picture_reel.hpp"
#include "matchmaking/screen_frame.hpp"
#include "matchmaking/seat_card.hpp"

namespace orlimar {

// The table is full: the four stakes fly into the prize.
inline constexpr char kCoinAnimation[] = "HazariCoinAnim";

struct SearchView {
  Label& title;
  // Holds the prize and the slots.
  Node& table;
  Label& winUptoAmountText;
  std::array<SeatCard*, 4> cards;
  std::array<PictureReel*, 4> reels;
  Node& connecting;
  Node& countdown;
  Label& status;
  Label& timeText;
  Plate& timeBar;
  Animator& animator;
};

SearchView BuildSearchView(const ScreenFrame& frame);

}  // namespace orlimar
