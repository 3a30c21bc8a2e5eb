/*
 * Maps each key to a file, "View" to "View.settings" in the data folder, and moves the fields of a
 * record in and out of it as JSON. A mark in the preferences for each key tells its first load
 * from later ones.
 */
#include "services/settings/player_settings.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "platform/device/folders.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar {

bool PlayerSettings::HasKey(const std::string& key) const {
  std::error_code ignored;
  return std::filesystem::exists(FileOf(key), ignored);
}

void PlayerSettings::DeleteData(const std::string& key) const {
  // Removing a file that is not there counts as no error, so only real failures are logged.
  std::error_code error;
  std::filesystem::remove(FileOf(key), error);
  if (error) LogError("Cannot delete {}: {}", FileOf(key).string(), error.message());
}

bool PlayerSettings::LoadFields(const std::string& key, const RecordFields& fields) const {
  auto& preferences = user.Use<Preferences>();
  // Saving does not set this mark, so a key has to be loaded before it is first saved: otherwise
  // the first load deletes the new file.
  if (const std::string marker = firstLoad + key; !preferences.HasKey(marker)) {
    DeleteData(key);
    preferences.SetInt(marker, 1);
    return false;
  }
  if (!HasKey(key)) return false;
  const auto stored = ReadFile(FileOf(key));
  if (stored && ReadFields(*stored, fields, RecordFormat::kJson)) return true;

  const std::string failure = fmt::format("{} is damaged; the defaults are used", FileOf(key).filename().string());
  LogWarning("{}", failure);
  user.Use<Telemetry>().Breadcrumb("Crash while loading data!");
  user.Use<Telemetry>().ReportError(failure);
  return false;
}

bool PlayerSettings::SaveFields(const std::string& key, const RecordFields& fields) const {
  const std::error_code error = WriteFileSafely(FileOf(key), WriteFields(fields, RecordFormat::kJson));
  if (error) LogError("Cannot save {}: {}", FileOf(key).string(), error.message());
  return !error;
}

std::filesystem::path PlayerSettings::FileOf(const std::string& key) const {
  return user.Use<Folders>().data / (key + ".settings");
}

}  // namespace orlimar
