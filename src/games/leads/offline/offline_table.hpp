#pragma once

#include "games/leads/hand/lead_display.hpp"
#include "games/leads/hand/lead_seats.hpp"
#include "games/leads/hand/player_hand.hpp"
#include "games/leads/offline/offline_description.hpp"

namespace orlimar::leads {

// What the components of an offline table share. It lasts as long as the scene, and is passed by value.
struct OfflineTable {
  const OfflineDescription& description;
  // A table with a cost is dressed as an online room; any other is plain.
  bool isDressed;
  // The match that teaches Hazari.
  bool isFirstLaunch;

  Node& root;
  LeadSeats seats;
  // The first is `playerHand`'s.
  PerSeat<Handle<LeadHand>> hands;
  PlayerHand& playerHand;
  LeadDisplay& display;
  CornerButtons& corners;
  Button& emojiButton;
};

// The felt, seats, hands and menu of either game, with nobody seated yet.
OfflineTable BuildOfflineTable(Node& root, const OfflineDescription& description, bool isFirstLaunch);

}  // namespace orlimar::leads
