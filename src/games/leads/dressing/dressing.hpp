#pragma once

#include "games/leads/offline/hazari_scoreboard.hpp"
#include "games/leads/offline/match_loop.hpp"
#include "games/leads/offline/nine_card_scoreboard.hpp"

// A paid offline table is dressed as an online room: ready timers, info panels, gifts, fees and prizes.
namespace orlimar::leads {

void AddHazariDressing(const OfflineTable& table, MatchLoop& loop, HazariOfflineScoreboard& scoreboard);
void AddNineCardDressing(const OfflineTable& table, MatchLoop& loop, NinecardOfflineScoreboard& scoreboard);

}  // namespace orlimar::leads
