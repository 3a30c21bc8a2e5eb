#pragma once

#include "games/poker/poker_card_pool.hpp"
#include "games/poker/seat_emotes.hpp"
#include "games/poker/strength_meter.hpp"
#include "kit/seats/avatar_loader.hpp"

namespace orlimar::poker {

// The moving parts of one seat. The kit seat's badge is the action label.
struct PokerSeatView {
  SeatView& seat;
  AvatarLoader& marks;
  PokerCardPool& cards;
  SeatEmotes& emotes;
  Plate& foldUI;
  Plate& outUI;
  Plate& winPlate;
  Label& winDetails;
  Particles& edgeParticle;
  Handle<HandStrengthMeter> meter;  // the player's seat alone has one
};

PokerSeatView BuildSeatView(Node& root, int seatNumber);

}  // namespace orlimar::poker
