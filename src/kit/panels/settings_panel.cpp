/*
 * Connects the controls of the settings view to the services that do the work: the switches to the
 * global settings, the arrows to the language selection, a button to a web page. Showing and
 * hiding are left to the derived panels, which the cross reaches through the virtual
 * HideSettingsPanel.
 */
#include "kit/panels/settings_panel.hpp"

#include "platform/device/app_settings.hpp"
#include "platform/device/device.hpp"
#include "services/language/language_selection.hpp"
#include "services/settings/global_settings.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {

SettingsPanel::SettingsPanel(Node& node)
    : Component(node), view(node.AddChild<SettingsView>("settings_panel", Filling())) {
  view.cross.OnClick(*this, [this] { HideSettingsPanel(); });
  view.sound.AddEventListener([] {
    GlobalSettings::Instance()->ToggleMusic();
    PlayClick();
  });
  view.vibration.AddEventListener([] {
    GlobalSettings::Instance()->ToggleVibration();
    PlayClick();
  });
  view.previousLanguage.OnClick(*this, [] { LanguageSelectionScript::Instance()->LeftLanguageSelectButton(); });
  view.nextLanguage.OnClick(*this, [] { LanguageSelectionScript::Instance()->RightLanguageSelectButton(); });

  Button& aboutUs = view.AddAction("about_us", &LangKeys::ABOUTUS, "icons/info");
  aboutUs.OnClick(*this, [this] { Use<Device>().OpenLink(Use<AppSettings>().makerAddress); });
  aboutUs.AddComponent<ButtonSound>();
}

// Has to run before each showing. A tap toggles the stored setting and does not pass on the
// switch's own value, so a switch that disagreed with its setting would go on showing the
// opposite.
void SettingsPanel::ReadSwitches() {
  view.sound.SetValue(GlobalSettings::Instance()->MusicOn());
  view.vibration.SetValue(GlobalSettings::Instance()->VibrationOn());
}

// The cast is to a reference, so on a node that is not a Button it throws std::bad_cast.
void ButtonSound::Start() { dynamic_cast<Button&>(node).OnClick(*this, PlayClick); }

}  // namespace orlimar
