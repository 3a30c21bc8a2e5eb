#pragma once

#include "games/leads/classic/cards/classic_cards.hpp"
#include "games/leads/hand/lead_display.hpp"
#include "kit/seats/seat_view.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar::leads {

// What tells the two classic tables apart, short of their own parts.
struct ClassicDescription {
  const LeadGame& rules;
  const char* title;
  // Begins the names of its match events and of its record file.
  const char* prefix;
  GameType gameType;
  // Which of a table's four places each seat takes.
  std::vector<int> places;
  StatusType presence;
  int activity;

  int SeatCount() const { return static_cast<int>(places.size()); }
  bool IsHazari() const { return gameType == GameType::HAZARI; }
};

extern const ClassicDescription kClassicHazari;
extern const ClassicDescription kClassicNineCard;

// What both classic tables show. Copy it freely: its parts last as long as the scene.
struct ClassicTable {
  const ClassicDescription& description;
  std::vector<Handle<SeatView>> seats;
  ClassicCards& cards;
  LeadDisplay& display;
};

// It first makes the game's offline profile current, if there is no current one.
ClassicTable BuildClassicTable(Node& root, const ClassicDescription& description);

// There is one from BuildClassicTable on.
const GameProfile& CurrentProfile();

}  // namespace orlimar::leads
