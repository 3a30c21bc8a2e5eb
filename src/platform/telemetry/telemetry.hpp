#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/clock.hpp"
#include "base/signal.hpp"
#include "platform/telemetry/bounded_file.hpp"

namespace orlimar {

struct EventParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  std::string key;
  Value value;
  bool operator==(const EventParameter&) const = default;
};

struct TelemetryEvent {
  // The parameter of that key, or null.
  const EventParameter::Value* Find(std::string_view key) const;

  std::string name;
  std::vector<EventParameter> parameters;
  std::optional<double> valueToSum;  // of an app event
  bool operator==(const TelemetryEvent&) const = default;
};

// Analytics, app events and the crash log, as lines of JSON in bounded files. Nothing leaves the machine. For the main
// loop only.
class Telemetry {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;
  static constexpr std::size_t kMaxBreadcrumbs = 64;
  static constexpr std::size_t kMaxTextCharacters = 1000;

  Telemetry(const Clock& clock, const std::filesystem::path& stateFolder);

  // To "analytics.jsonl", with the user's id and properties.
  void LogEvent(std::string name, std::vector<EventParameter> parameters = {});
  void SetUserId(std::string id) { userId = std::move(id); }
  const std::string& UserId() const { return userId; }
  void SetUserProperty(const std::string& name, std::string value) { userProperties[name] = std::move(value); }

  // To "app_events.jsonl".
  void LogAppEvent(std::string name, std::vector<EventParameter> parameters = {},
                   std::optional<double> valueToSum = std::nullopt);
  void ActivateApp() { LogAppEvent("app_activated"); }

  // A line of the crash reporter's log. The last few are kept in memory, and written only with a report.
  void Breadcrumb(std::string_view line);
  const std::deque<std::string>& Breadcrumbs() const { return breadcrumbs; }
  // To "crashes.jsonl", with the breadcrumbs that led there.
  void ReportError(std::string_view message);

  // Whether the analytics and the app-event log say that they can be used. Tests switch them off.
  bool analyticsAvailable = true;
  bool appEventsAvailable = true;

  Signal<const TelemetryEvent&> eventLogged;
  Signal<const TelemetryEvent&> appEventLogged;
  Signal<std::string_view> errorReported;

 private:
  const Clock& clock;
  BoundedFile analytics;
  BoundedFile appEvents;
  BoundedFile crashes;
  std::string userId;
  std::map<std::string, std::string> userProperties;
  std::deque<std::string> breadcrumbs;
};

}  // namespace orlimar
