#pragma once

#include "games/leads/hand/lead_hand.hpp"

// The steps by which a freshly dealt hand reaches the player, in their order. The hand must outlast them.
namespace orlimar::leads {

// The face-down stack rises, and is put down card by card, the last card first.
Routine RiseAndPutDown(LeadHand& hand);
// The cards slide to their places in the row and turn face up from the left.
Routine SlideAndFlip(LeadHand& hand);

}  // namespace orlimar::leads
