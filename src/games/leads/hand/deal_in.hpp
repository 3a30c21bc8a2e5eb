#pragma once

#include "games/leads/hand/lead_hand.hpp"

// The steps by which a freshly dealt hand reaches the player, in their order. The hand must outlast them.
namespace orlimar::leads {

// Takes a step for each card, `interval` apart. On one time line, the frames' rounding does not add up as in a loop.
Sequence OneByOne(StageObject& owner, const CardViews& views, float interval,
                  std::function<void(int, CardVisual&)> step);

// The face-down stack rises, and is put down card by card, the last card first.
Routine RiseAndPutDown(LeadHand& hand);
// The cards slide to their places in the row and turn face up from the left.
Routine SlideAndFlip(LeadHand& hand);

}  // namespace orlimar::leads
