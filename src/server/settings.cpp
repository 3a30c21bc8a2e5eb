/*
 * Parses the server's settings and reports faults in them as StartError. Sections are read on
 * demand by name, and the names asked for are remembered, so that RejectUnread can find leftovers.
 */
#include "server/settings.hpp"

#include <fmt/core.h>

#include "base/files.hpp"

namespace orlimar {

ServerSettings ServerSettings::FromText(std::string_view json) {
  std::optional<wire::Value> parsed = wire::Parse(json);
  if (!parsed || !parsed->As<wire::Value::Object>()) throw StartError("The server's settings are not a JSON object.");
  ServerSettings settings;
  settings.document = std::move(*parsed);
  return settings;
}

ServerSettings ServerSettings::FromFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw StartError("Cannot read the settings file " + file.string() + ".");
  return FromText(*text);
}

void ServerSettings::RejectUnread() const {
  // The dereference relies on the document being an object, as FromText and the default guarantee.
  // With only "rooms" asked for, a section misspelt "room" is refused here.
  for (const auto& [name, section] : *document.As<wire::Value::Object>()) {
    if (!asked.contains(name)) Reject(name, "is unknown");
  }
}

void ServerSettings::Reject(std::string_view setting, std::string_view why) {
  throw StartError(fmt::format("The setting \"{}\" {}.", setting, why));
}

}  // namespace orlimar
