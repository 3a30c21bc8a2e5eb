#pragma once

#include "kit/online/mp_config.hpp"
#include "protocol/presence.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

// All that tells the two online tables apart, short of their seats and of how a match is settled.
struct OnlineDescription {
  const MpConfig& config;
  const LeadGame& rules;
  const char* title;
  StatusType presence;
  int activity;

  bool IsHazari() const { return config.IsHazari(); }
  // Of the table that the lobby chose.
  int Cost() const;
};

extern const OnlineDescription kOnlineHazari;
extern const OnlineDescription kOnlineNineCard;

}  // namespace orlimar::leads
