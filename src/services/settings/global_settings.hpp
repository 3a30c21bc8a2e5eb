#pragma once

#include "engine/component.hpp"
#include "services/settings/record.hpp"

namespace orlimar {

struct GlobalSettingsData {
  bool MusicOn = true;  // gates every sound
  bool SFXOn = true;    // is only kept
  bool VibrationOn = true;
  int Language = 0;  // is only kept: the language in force is LanguageSelectionScript's

  RecordFields Fields() {
    return {{"MusicOn", &MusicOn}, {"SFXOn", &SFXOn}, {"VibrationOn", &VibrationOn}, {"Language", &Language}};
  }
};

// The player's switches. Every change is saved at once.
class GlobalSettings : public Singleton<GlobalSettings> {
 public:
  static constexpr char GLOBAL_SETTINGS_DATA_NAME[] = "GlobalSettingsData";

  explicit GlobalSettings(Node& node);

  const GlobalSettingsData& globalSettingsDataObject() const { return globalSettingsData; }
  bool MusicOn() const { return globalSettingsData.MusicOn; }
  bool VibrationOn() const { return globalSettingsData.VibrationOn; }

  void ToggleMusic() { Toggle(globalSettingsData.MusicOn); }
  void ToggleSfx() { Toggle(globalSettingsData.SFXOn); }
  void ToggleVibration() { Toggle(globalSettingsData.VibrationOn); }
  void SaveSelectedLanguage(int lang);
  int GetSelectedLanguage() const { return globalSettingsData.Language; }
  void SaveGlobalSettings();

 private:
  void Toggle(bool& flag);

  GlobalSettingsData globalSettingsData;
};

}  // namespace orlimar
