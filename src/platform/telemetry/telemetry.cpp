/*
 * Turns events and errors into JSON objects, one to a line, and appends them to three bounded
 * files. Analytics and app events share Describe, while an error takes along the breadcrumbs
 * gathered in memory. The signals are raised after the write, whether or not it succeeded.
 */
#include "platform/telemetry/telemetry.hpp"

#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

Json Stamped(const Clock& clock) {
  return {{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(clock.Now())))}};
}

Json Describe(const Clock& clock, const TelemetryEvent& event) {
  Json json = Stamped(clock);
  json["name"] = event.name;
  // A repeated key keeps its last value in the JSON, whereas Find returns the first. Without
  // parameters the field is absent.
  for (const auto& [key, value] : event.parameters) {
    json["parameters"][key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  if (event.valueToSum) json["valueToSum"] = *event.valueToSum;
  return json;
}

// The indent of -1 keeps a record on one line, and the replace handler substitutes invalid UTF-8,
// where the default would throw.
std::string Line(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

const EventParameter::Value* TelemetryEvent::Find(std::string_view key) const {
  const auto found = std::ranges::find(parameters, key, &EventParameter::key);
  return found == parameters.end() ? nullptr : &found->value;
}

Telemetry::Telemetry(const Clock& clock, const std::filesystem::path& stateFolder)
    : clock(clock),
      analytics(stateFolder / "analytics.jsonl", kMaxFileBytes),
      appEvents(stateFolder / "app_events.jsonl", kMaxFileBytes),
      crashes(stateFolder / "crashes.jsonl", kMaxFileBytes) {}

void Telemetry::LogEvent(std::string name, std::vector<EventParameter> parameters) {
  const TelemetryEvent event{std::move(name), std::move(parameters)};
  Json json = Describe(clock, event);
  if (!userId.empty()) json["user"] = userId;
  if (!userProperties.empty()) json["userProperties"] = userProperties;
  analytics.Append(Line(json));
  eventLogged.Raise(event);
}

void Telemetry::LogAppEvent(std::string name, std::vector<EventParameter> parameters,
                            std::optional<double> valueToSum) {
  const TelemetryEvent event{std::move(name), std::move(parameters), valueToSum};
  appEvents.Append(Line(Describe(clock, event)));
  appEventLogged.Raise(event);
}

void Telemetry::Breadcrumb(std::string_view line) {
  // Room is made first, so the newest 64 stay.
  if (breadcrumbs.size() == kMaxBreadcrumbs) breadcrumbs.pop_front();
  breadcrumbs.push_back(FirstCharacters(line, kMaxTextCharacters));
}

void Telemetry::ReportError(std::string_view message) {
  Json json = Stamped(clock);
  json["error"] = FirstCharacters(message, kMaxTextCharacters);
  // They are not cleared, so a later report can repeat them.
  json["breadcrumbs"] = breadcrumbs;
  crashes.Append(Line(json));
  // Listeners get the whole message; only the logged copy is shortened.
  errorReported.Raise(message);
}

}  // namespace orlimar
