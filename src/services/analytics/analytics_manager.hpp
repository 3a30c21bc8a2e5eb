#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/component.hpp"

namespace orlimar {

// One parameter of an event: a text, an int or a float. One without a value is left out of the event.
struct ParamPair {
  std::string Key;
  std::variant<std::monostate, std::string, int, float> Value;
};
using ParamPairs = std::vector<ParamPair>;

// The one sink of analytics events. What is logged before a service is ready is dropped for that service.
class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static constexpr char INSTALL_TIME_KEY[] = "app_install_time";
  static constexpr char DAY_COUNT_EVENT_NAME[] = "day_count_event_margin";

  using Singleton::Singleton;

  void Init();

  // These two go to the analytics service and to the app-event log.
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  // This one goes to the analytics service only.
  void LogEvent(const std::string& eventName, const ParamPairs& params);
  // Only the name is sent.
  template <typename... Details>
  void LogEvents(const std::string& eventName, const Details&...) {
    LogEvent(eventName);
  }

  void SendStartEvent();
  // Sends "d1" to "d7" and "d14", each at most once and never after a later one.
  void LogDayEvents();
  // The day that so many hours after installation count as; -1 for one that is not reported.
  static int GetEventMargin(int hours);

 private:
  void AppOpenEvent();

  bool analyticsReady = false;
  bool appEventsReady = false;
};

// The same, from anywhere: LogEvent("emote_click", {{"type", "2"}, {"coins", 250}}). Nothing happens without a manager.
void LogEvent(const std::string& eventName);
void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
void LogEvent(const std::string& eventName, const ParamPairs& params);

}  // namespace orlimar
