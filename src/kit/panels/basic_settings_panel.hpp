#pragma once

#include "kit/panels/settings_panel.hpp"

namespace orlimar {

// The settings of the lobby and the classic tables: root.AddComponent<BasicSettingsPanel>(). Add buttons of your own
// with view.AddAction. It reports the language of the day when it opens, and a change of language when it closes.
class BasicSettingsPanel : public SettingsPanel {
 public:
  struct LanguageEventNames {
    static constexpr char kChange[] = "language_change";
    static constexpr char kEnglish[] = "english_selected";
    static constexpr char kBangla[] = "bangla_selected";
    static constexpr char kHindi[] = "hindi_selected";
  };
  // For so long after it opens, a tap beside the panel is ignored.
  static constexpr float TapToHideDelay = 0.8f;

  explicit BasicSettingsPanel(Node& node);

  void LoadSettingsPanel();
  void ShowSettingsPanel() override { LoadSettingsPanel(); }
  void HideSettingsPanel() override;
  void OnBlackBackgroundClicked();
  // Hides it at once.
  void HandleEvent() { view.SetActive(false); }

  // Loads the classic table of "Hazari" or "NineCard" afresh.
  static void RestartGame(std::string_view gameName);

  void PreviousSelectedLanguage();
  void LanguageChangeChecking();
  void DailySelectedLanguageEvent();

 private:
  std::optional<int> StoredLanguage() const;

  double showingTimeStamp = 0;
  int previouslySelectedLangugae = -1;
};

}  // namespace orlimar
