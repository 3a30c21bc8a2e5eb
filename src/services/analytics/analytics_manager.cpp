/*
 * Sends events to an analytics service and an app-event log, and works out which day after
 * installation to report. Init must come first: it stores the installation time and sets the two
 * ready flags, which start out false and gate the sending. The free LogEvent functions look up the
 * manager and forward to the matching method. The last day reported is kept in the preferences, so
 * it survives a restart.
 */
#include "services/analytics/analytics_manager.hpp"

#include <charconv>

#include "base/crypto.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar {
namespace {

constexpr float kAppOpenDelay = 2;
constexpr int kHoursInDay = 24;
// Day k runs from 16 hours before its 24 k hours are over.
constexpr int kEarlyHours = 16;
constexpr int kLastDailyDay = 7;
constexpr int kFortnight = 14;

std::int64_t SecondsSinceEpoch(const Clock& clock) {
  return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
}

// Whole numbers become 64-bit and floats become doubles, the types an event parameter holds. A
// pair without a value gives nothing, and LogEvent skips it.
std::optional<EventParameter::Value> Widened(const ParamPair& pair) {
  if (const auto* text = std::get_if<std::string>(&pair.Value)) return *text;
  if (const auto* whole = std::get_if<int>(&pair.Value)) return std::int64_t{*whole};
  if (const auto* real = std::get_if<float>(&pair.Value)) return double{*real};
  return std::nullopt;
}

}  // namespace

void AnalyticsManager::Init() {
  auto& preferences = Use<Preferences>();
  // The time is written once. Overwriting it at a later start would begin the day count anew.
  if (!preferences.HasKey(INSTALL_TIME_KEY)) {
    preferences.SetString(INSTALL_TIME_KEY, std::to_string(SecondsSinceEpoch(Use<Clock>())));
  }
  auto& telemetry = Use<Telemetry>();
  analyticsReady = telemetry.analyticsAvailable;
  // The user id is set in this delayed call too, so events logged in the first two seconds go out
  // before it.
  if (analyticsReady) After(kAppOpenDelay, [this] { AppOpenEvent(); });
  appEventsReady = telemetry.appEventsAvailable;
  if (appEventsReady) telemetry.ActivateApp();
}

void AnalyticsManager::AppOpenEvent() {
  // The device id is the guest's credential, so only a hash of it is given away.
  Use<Telemetry>().SetUserId(ToHex(HmacSha256(Use<DeviceIdentity>().deviceId, "analytics user")));
  LogEvent("app_open_manual");
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
  if (analyticsReady) Use<Telemetry>().LogEvent(eventName);
  if (appEventsReady) Use<Telemetry>().LogAppEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  const std::vector<EventParameter> parameters{{paramName, std::int64_t{paramValue}}};
  if (analyticsReady) Use<Telemetry>().LogEvent(eventName, parameters);
  if (appEventsReady) Use<Telemetry>().LogAppEvent(eventName, parameters);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const ParamPairs& params) {
  if (!analyticsReady) return;
  std::vector<EventParameter> parameters;
  for (const ParamPair& pair : params) {
    if (auto value = Widened(pair)) parameters.push_back({pair.Key, std::move(*value)});
  }
  Use<Telemetry>().LogEvent(eventName, std::move(parameters));
}

void AnalyticsManager::SendStartEvent() {
  LogEvents("app_open");
  LogDayEvents();
}

void AnalyticsManager::LogDayEvents() {
  auto& preferences = Use<Preferences>();
  const std::string stored = preferences.GetString(INSTALL_TIME_KEY);
  std::uint32_t installed = 0;
  // Text that does not begin with a number, empty text included, or a number too big for 32 bits
  // ends the method with no event.
  if (std::from_chars(stored.data(), stored.data() + stored.size(), installed).ec != std::errc()) return;
  const std::chrono::seconds age(SecondsSinceEpoch(Use<Clock>()) - installed);
  const int day = GetEventMargin(static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(age).count()));
  // This drops the -1 of an unreported day and any day not past the last one sent. With 3 stored,
  // 2 and 3 are dropped and 4 is sent. Skipped days are not made up: after d2, a start on day 5
  // sends d5 alone.
  if (day < 1 || day <= preferences.GetInt(DAY_COUNT_EVENT_NAME)) return;
  LogEvent(fmt::format("d{}", day));
  preferences.SetInt(DAY_COUNT_EVENT_NAME, day);
}

int AnalyticsManager::GetEventMargin(int hours) {
  // Integer division puts the change of day 8 hours after each full 24: 7 hours give 23 / 24 = 0
  // and so -1, 8 to 31 hours give day 1, and 32 give day 2. Day 7 ends at 175 hours, and day 14
  // covers 320 to 343.
  const int day = (hours + kEarlyHours) / kHoursInDay;
  return (day >= 1 && day <= kLastDailyDay) || day == kFortnight ? day : -1;
}

void LogEvent(const std::string& eventName) {
  if (const auto manager = AnalyticsManager::Instance()) manager->LogEvent(eventName);
}

void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  if (const auto manager = AnalyticsManager::Instance()) manager->LogEvent(eventName, paramName, paramValue);
}

void LogEvent(const std::string& eventName, const ParamPairs& params) {
  if (const auto manager = AnalyticsManager::Instance()) manager->LogEvent(eventName, params);
}

}  // namespace orlimar
