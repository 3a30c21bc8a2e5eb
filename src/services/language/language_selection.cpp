/*
 * Keeps the player's choice of language in the preferences and applies it to the Language library.
 * OnCreate restores the saved choice, after preparing the preferences on a first run. The buttons
 * all go through Select, which saves the number, sets the redraw flags and switches the library.
 * Closing the language panel leads on to the login panel.
 */
#include "services/language/language_selection.hpp"

#include <array>

#include "base/log.hpp"
#include "platform/device/folders.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr int kOfferedLanguages = 2;
constexpr float kPanelShrinkSeconds = 0.3f;
constexpr std::array kOldRecordFiles{"hazari_backup_sessionData.sav", "nine_card_save_sessionData.sav"};
constexpr std::array kBanglaGameOver{"খেলা শেষ", "খেল খতম", "খেলা সমাপ্ত"};

void SetPanelShown(const Handle<Node>& panel, bool shown) {
  // The cast of an empty handle's null pointer gives null, so a missing panel falls through both
  // tests and nothing happens.
  if (auto* dialog = dynamic_cast<Dialog*>(panel.Get())) return shown ? dialog->Open() : dialog->Close();
  if (panel) panel->SetActive(shown);
}

}  // namespace

void LanguageSelectionScript::OnCreate() {
  auto& preferences = Use<Preferences>();
  // The absence of the saved choice marks the first run. BeginFirstRun writes 0 there, so this
  // branch is not taken again while the key exists.
  if (!preferences.HasKey(currentSelectedLanguageSavingKey)) BeginFirstRun();
  currentSelected = preferences.GetInt(currentSelectedLanguageSavingKey);
  SetTextOfLanguage();
  if (loginPanel && preferences.HasKey(kLoginPanelDueKey)) {
    preferences.DeleteKey(kLoginPanelDueKey);
    ShowLoginPanel();
  }
}

void LanguageSelectionScript::BeginFirstRun() {
  for (const char* file : kOldRecordFiles) {
    std::error_code error;
    // With an error code, remove does not throw, and a file that is not there is no error. So only
    // real failures are reported, and they do not stop the first run.
    std::filesystem::remove(Use<Folders>().data / file, error);
    if (!error) continue;
    const std::string failure = fmt::format("Cannot delete {}: {}", file, error.message());
    LogWarning("{}", failure);
    Use<Telemetry>().Breadcrumb(failure);
  }
  Use<Preferences>().SetInt(currentSelectedLanguageSavingKey, 0);
  Use<Preferences>().SetInt(kLoginPanelDueKey, 1);
}

void LanguageSelectionScript::RightLanguageSelectButton() {
  // Wraps around at the end: with two languages, right from 1 goes to 0, and left from 0 goes to
  // 1.
  Select(currentSelected + 1 < kOfferedLanguages ? currentSelected + 1 : 0);
}

void LanguageSelectionScript::LeftLanguageSelectButton() {
  LogDebug("currentSelectedbeforeMinus{}", currentSelected);
  Select(currentSelected > 0 ? currentSelected - 1 : kOfferedLanguages - 1);
  LogDebug("currentSelectedAfterMinus{}", currentSelected);
}

void LanguageSelectionScript::SelectOnPanel(LanguageType language, const Handle<Button>& pressed) {
  if (pressed) pressed->SetStyle(theme::kPositive);
  Select(static_cast<int>(language));
  HideLanguageSelectPanel();
}

void LanguageSelectionScript::Select(int language) {
  PlayClick();
  currentSelected = language;
  Use<Preferences>().SetInt(currentSelectedLanguageSavingKey, language);
  // Set before the library switches, so that anything that reacts to the change already finds the
  // flags up.
  changeGameLanguage = changeLevelLanguage = true;
  SetTextOfLanguage();
}

void LanguageSelectionScript::SetTextOfLanguage() { Language::Instance()->ChangeLanguage(currentSelected); }

void LanguageSelectionScript::HideLanguageSelectPanel() {
  // Without a language panel nothing follows, the login panel included.
  if (!languageSelectionPanel) return;
  ScaleTo(*languageSelectionPanel, 0.f, kPanelShrinkSeconds).OnComplete(Guard([this] {
    // The panel ends up both inactive and at scale 0, so showing it again takes a new scale as
    // well as SetActive.
    languageSelectionPanel->SetActive(false);
    ShowLoginPanel();
  }));
}

void LanguageSelectionScript::ShowLoginPanel() { SetPanelShown(loginPanel, true); }

void LanguageSelectionScript::HideLoginPanel() {
  PlayClick();
  SetPanelShown(loginPanel, false);
}

void LanguageSelectionScript::ChangeGameOverLanguages(Field banner) {
  // Reads the saved choice again, since it decides the words here; the library itself is not
  // switched.
  currentSelected = Use<Preferences>().GetInt(currentSelectedLanguageSavingKey);
  switch (static_cast<LanguageType>(currentSelected)) {
    case LanguageType::ENGLISH:
      return Put(banner, Caption("Game Over"));
    case LanguageType::BANGLA:
      // One wording is drawn per call. Like the other two banners, it is the same caption in every
      // language, so it stays as it is if the language changes later.
      return Put(banner, Caption(GetRandom().Pick(kBanglaGameOver)));
    case LanguageType::HINDI:
      return Put(banner, Caption("खेल समाप्त"));
  }
}

void MatchMakingLanguageSelectionScript::SetLanguage() const {
  if (headingText) SetCaption(*headingText, &LangKeys::MATCHSTARTIN);
  if (winningAmountTitletext) SetCaption(*winningAmountTitletext, &LangKeys::WINUPTO);
  // The time and the amount keep their own text; only their digits follow the language.
  Extentions::SetNumber(timeText);
  Extentions::SetNumber(amountText);
}

}  // namespace orlimar
