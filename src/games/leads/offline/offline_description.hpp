#pragma once

#include "protocol/presence.hpp"
#include "rules/leads/lead_game.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar::leads {

// All that tells the two offline tables apart, short of their scoreboards and Hazari's tutorial.
struct OfflineDescription {
  const LeadGame& rules;
  const char* title;
  GameType gameType;
  int GameProfile::*costField;
  StatusType presence;
  int activity;
  int dealsPerAdvert;
  const char* matchStartEvent;
  const char* startArena;

  // Of the table that the lobby chose; 0 for a practice table.
  int Cost() const;
};

extern const OfflineDescription kOfflineHazari;
extern const OfflineDescription kOfflineNineCard;

}  // namespace orlimar::leads
