#pragma once

#include "kit/seats/seat_view.hpp"
#include "rules/poker/betting.hpp"

// Where things lie on the canvas.
namespace orlimar::poker {

struct SeatPlace {
  Vec2 picture;
  Vec2 cards;
  Vec2 emote;  // the tip of the bubble
  BadgeSide badgeSide;
};

// The player first, then round the table by the left. The side seats sit above the raise panel.
inline constexpr PerSeat<SeatPlace> kSeatPlaces{{
    {{-125, -185}, {45, -196}, {-125, -140}, BadgeSide::kLeft},
    {{-510, 15}, {-368, -28}, {-510, 65}, BadgeSide::kRight},
    {{-365, 218}, {-238, 162}, {-465, 200}, BadgeSide::kRight},
    {{365, 218}, {238, 162}, {465, 200}, BadgeSide::kLeft},
    {{510, 15}, {368, -28}, {510, 65}, BadgeSide::kLeft},
}};

inline constexpr Vec2 kDeckPoint{0, 178};
inline constexpr Vec2 kPotPoint{0, 108};
inline constexpr Vec2 kMeterPoint{-290, -240};
// From the window's top right corner, left of the settings button.
inline constexpr Vec2 kEmojiPanelPoint{-228, -50};

inline constexpr float kBoardCardScale = 0.82f;
constexpr Vec2 BoardPlace(int index) { return {100.f * static_cast<float>(index - 2), 10}; }

// The notices and the player's buttons share a row, this far above the window's bottom edge.
inline constexpr float kBottomRow = 42;

}  // namespace orlimar::poker
