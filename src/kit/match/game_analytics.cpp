/*
 * Passes a bare event name on to the analytics service.
 */
#include "kit/match/game_analytics.hpp"

#include "services/analytics/analytics_manager.hpp"

namespace orlimar {

void GameAnalytics::LogEvents(const std::string& eventName) { LogEvent(eventName); }

}  // namespace orlimar
