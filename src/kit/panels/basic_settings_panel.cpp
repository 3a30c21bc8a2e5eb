/*
 * Opens and closes the settings panel and reports the chosen language to analytics. Opening
 * remembers the stored language and sends a daily report; closing compares the stored language
 * with the remembered one and reports a change. The choice itself is read from the preferences
 * each time, not taken from the buttons.
 */
#include "kit/panels/basic_settings_panel.hpp"

#include <fmt/chrono.h>

#include "base/clock.hpp"
#include "platform/device/device.hpp"
#include "platform/device/preferences.hpp"
#include "services/language/language_selection.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

void ReportLanguage(LanguageType language) {
  using Names = BasicSettingsPanel::LanguageEventNames;
  // A stored number that matches none of these languages logs nothing.
  if (language == LanguageType::ENGLISH) LogEvent(Names::kEnglish);
  if (language == LanguageType::BANGLA) LogEvent(Names::kBangla);
  if (language == LanguageType::HINDI) LogEvent(Names::kHindi);
}

}  // namespace

BasicSettingsPanel::BasicSettingsPanel(Node& node) : SettingsPanel(node) {
  SetCaption(view.version, Caption(&LangKeys::VERSION) + " " + Device::AppVersion());
  view.cross.AddComponent<ButtonSound>();
  view.dimmer.Events().clicked.Connect(*this, [this](const Pointer&) { OnBlackBackgroundClicked(); });
}

void BasicSettingsPanel::LoadSettingsPanel() {
  ReadSwitches();
  view.Open();
  showingTimeStamp = Time();
  PreviousSelectedLanguage();
  DailySelectedLanguageEvent();
}

void BasicSettingsPanel::HideSettingsPanel() {
  // A second call on a closed panel stops here, so the language is compared once for each closing.
  if (!view.IsOpen()) return;
  view.Close();
  LanguageChangeChecking();
}

void BasicSettingsPanel::OnBlackBackgroundClicked() {
  // Taps within TapToHideDelay of the opening are ignored, so the tap that opened the panel can't
  // close it too.
  if (!view.IsOpen() || Time() <= showingTimeStamp + TapToHideDelay) return;
  PlayClick();
  HideSettingsPanel();
}

void BasicSettingsPanel::RestartGame(std::string_view gameName) {
  // A name other than these two loads nothing.
  if (gameName == "Hazari") SceneLoader::Instance()->LoadGameScene(scene::kHazariClassic);
  if (gameName == "NineCard") SceneLoader::Instance()->LoadGameScene(scene::kNineCardClassic);
}

std::optional<int> BasicSettingsPanel::StoredLanguage() const {
  const std::string_view key = LanguageSelectionScript::currentSelectedLanguageSavingKey;
  const auto& preferences = Use<Preferences>();
  return preferences.HasKey(key) ? std::optional(preferences.GetInt(key)) : std::nullopt;
}

// With nothing stored, 0 is the value to compare with, so a first choice stored as 0 does not
// count as a change.
void BasicSettingsPanel::PreviousSelectedLanguage() { previouslySelectedLangugae = StoredLanguage().value_or(0); }

void BasicSettingsPanel::LanguageChangeChecking() {
  const std::optional<int> language = StoredLanguage();
  if (!language || *language == previouslySelectedLangugae) return;
  // Moving the baseline keeps one change from being reported twice. Going from 1 to 2 and back to
  // 1 before closing reports nothing.
  previouslySelectedLangugae = *language;
  LogEvent(LanguageEventNames::kChange);
  ReportLanguage(static_cast<LanguageType>(*language));
}

void BasicSettingsPanel::DailySelectedLanguageEvent() {
  const std::tm today = fmt::localtime(std::chrono::system_clock::to_time_t(Use<Clock>().Now()));
  // The key holds the local date, so the report is due again after local midnight.
  const std::string key = fmt::format("{:%d/%m/%Y}languageDate", today);
  const std::optional<int> stored = StoredLanguage();
  if (!stored || Use<Preferences>().HasKey(key)) return;
  if (const auto language = static_cast<LanguageType>(*stored); language != LanguageType::HINDI)
    ReportLanguage(language);
  // The day is marked for Hindi too, although no daily event is sent for it.
  Use<Preferences>().SetInt(key, *stored);
}

}  // namespace orlimar
