/*
 * Reports the start of a match to analytics, for Hazari as the component starts and for Nine Card
 * at each press of Play. Both go through MatchStartEvent, and differ only in the event name and
 * arena that their description supplies.
 */
#include "games/leads/offline/match_events.hpp"

#include "account/coins/coin_system.hpp"
#include "base/guid.hpp"
#include "base/log.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::leads {
namespace {

// Makes a new matchId at each call, and reads the coin balance at that moment.
void MatchStartEvent(const OfflineDescription& description) {
  LogEvent(description.matchStartEvent, {{"matchId", NewGuid()},
                                         {"mode", "offline"},
                                         {"realPlayerCount", 1},
                                         {"start_coin", 0},
                                         {"total_coin", CoinSystem::Instance()->GetBalance()},
                                         {"start_arena", description.startArena}});
}

}  // namespace

void HazariOfflineGameEvent::Start() { MatchStartEvent(kOfflineHazari); }

NinecardOfflineMatchEvent::NinecardOfflineMatchEvent(Node& node, PlayerHand& hand) : Component(node) {
  hand.playPressed.Connect(*this, [] {
    LogDebug("Match Start event send");
    MatchStartEvent(kOfflineNineCard);
  });
}

}  // namespace orlimar::leads
