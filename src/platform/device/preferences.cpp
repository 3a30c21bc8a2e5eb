/*
 * Reads a JSON object of integers and texts into a map once, at construction, and serves every
 * lookup from that map. Setting and deleting touch only the map and raise `changed`; Flush then
 * turns the whole map back into JSON and replaces the file. The flag stays up after a failed
 * write, so the next Flush tries again with whatever the map holds by then.
 */
#include "platform/device/preferences.hpp"

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"

namespace orlimar {

using Json = nlohmann::json;

Preferences::Preferences(const std::filesystem::path& dataFolder) : file(dataFolder / kFileName) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored) || Read()) return;
  LogError("{} is damaged; setting it aside", file.string());
  // Read stores entries as it goes, so a file that turns out bad halfway has already left some
  // here.
  values.clear();
  // True if the damaged file could not be moved. It still lies at the path then, and Flush has to
  // move it before it may write there.
  damagedFileInPlace = static_cast<bool>(SetAside(file));
}

bool Preferences::Read() {
  // Empty text does not throw here: with exceptions off, parse gives a discarded value, which is
  // no object.
  const Json json = Json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {  // NOLINT(readability-use-anyofallof): it stores as it checks
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      // Only whole numbers that fit an int get here. 3000000000 would come back from get<int> as a
      // different number, so the comparison fails and the file counts as damaged.
      values[key] = value.get<int>();
    } else {
      return false;
    }
  }
  return true;
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  // An equal value leaves `changed` alone, so setting the same thing every frame causes no write.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values[std::string(key)] = std::move(value);
  changed = true;
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

bool Preferences::Flush() {
  if (!changed) return true;
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    json[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }

  std::error_code error;
  if (damagedFileInPlace && std::filesystem::exists(file, error)) error = SetAside(file);
  if (!error) {
    damagedFileInPlace = false;
    error = WriteFileSafely(file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  }
  // Logged once per run of failures, since Flush may fail again every frame. A successful write
  // resets the flag.
  if (error && !failureReported) LogError("Cannot save {}, will keep trying: {}", file.string(), error.message());
  changed = failureReported = static_cast<bool>(error);
  return !error;
}

}  // namespace orlimar
