/*
 * Loads the settings record when built, holds it in memory for the getters, and writes it out
 * whole through PlayerSettings.
 */
#include "services/settings/global_settings.hpp"

#include "platform/telemetry/telemetry.hpp"
#include "services/settings/player_settings.hpp"

namespace orlimar {

GlobalSettings::GlobalSettings(Node& node) : Singleton(node) {
  if (const auto saved = PlayerSettings(*this).Load<GlobalSettingsData>(GLOBAL_SETTINGS_DATA_NAME)) {
    globalSettingsData = *saved;
  } else {
    // With no usable file the defaults are written at once, which also replaces a damaged one.
    SaveGlobalSettings();
  }
}

void GlobalSettings::SaveSelectedLanguage(int lang) {
  Use<Telemetry>().Breadcrumb("Saving selected language");
  globalSettingsData.Language = lang;
  SaveGlobalSettings();
}

void GlobalSettings::SaveGlobalSettings() {
  Use<Telemetry>().Breadcrumb("Saving Global settings start");
  PlayerSettings(*this).Save(GLOBAL_SETTINGS_DATA_NAME, globalSettingsData);
  Use<Telemetry>().Breadcrumb("Savings global settings end");
}

// The flag has to belong to globalSettingsData, for that is what gets saved.
void GlobalSettings::Toggle(bool& flag) {
  flag = !flag;
  SaveGlobalSettings();
}

}  // namespace orlimar
