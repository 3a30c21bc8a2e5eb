#pragma once

#include "games/leads/hand/lead_display.hpp"
#include "games/leads/hand/lead_seats.hpp"
#include "games/leads/hand/player_hand.hpp"
#include "games/leads/online/online_description.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar::leads {

// What both online tables show. Its lists go by view position, in which the person at this device is kOwnSeat; the
// room's messages go by seat number.
struct OnlineTable {
  const OnlineDescription& description;
  Node& root;
  LeadSeats seats;
  PerSeat<Handle<LeadHand>> hands;
  PlayerHand& playerHand;
  LeadDisplay& display;
  TableMenu& menu;
};

OnlineTable BuildOnlineTable(Node& root, const OnlineDescription& description);

}  // namespace orlimar::leads
