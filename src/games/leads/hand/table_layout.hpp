#pragma once

#include <array>

#include "games/leads/hand/lead_hand.hpp"

// Where things lie on a Hazari or Nine Card table. Seat 0 is the player's, and the others follow by the right.
namespace orlimar::leads {

inline constexpr int kSeatCount = 4;
inline constexpr int kOwnSeat = 0;

template <typename T>
using PerSeat = std::array<T, kSeatCount>;

// The point round which the played groups lie.
inline constexpr Vec2 kLeadCentre{0, -5};

// A won lead goes to the felt beside the winner's seat and stack, on the side of the table's middle, where it covers
// neither.
inline constexpr PerSeat<HandPlaces> kHandPlaces{{
    {.playSpot = {0, -110}, .takeAway = {-300, -90}},
    {.pivot = {385, 95}, .playSpot = {230, -5}, .takeAway = {250, 40}},
    {.pivot = {155, 178}, .playSpot = {0, 100}, .takeAway = {155, 50}},
    {.pivot = {-385, 95}, .playSpot = {-230, -5}, .takeAway = {-250, 40}},
}};

}  // namespace orlimar::leads
