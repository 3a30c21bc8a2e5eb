#pragma once

#include "services/language/interface_texts.hpp"

namespace orlimar {

// The player's choice of language. The scene loader gives every swappable scene one before the scene is built, so
// its builder may hand panels to Instance().
class LanguageSelectionScript : public Singleton<LanguageSelectionScript>, public InterfaceTexts {
 public:
  static constexpr char currentSelectedLanguageSavingKey[] = "currentSelectedLanguageNo";
  // Present from the first run until a scene that has a login panel has shown it.
  static constexpr char kLoginPanelDueKey[] = "FirstRunLoginPanelDue";

  using Singleton::Singleton;

  // 0 English, 1 Bangla.
  int CurrentSelected() const { return currentSelected; }

  // For buttons: these five play the click themselves.
  void RightLanguageSelectButton();
  void LeftLanguageSelectButton();
  void SelectEnglish() { SelectOnPanel(LanguageType::ENGLISH, englishLanguage); }
  void SelectBangla() { SelectOnPanel(LanguageType::BANGLA, banglaLanguage); }
  void HideLoginPanel();

  void HideLanguageSelectPanel();
  void ShowLoginPanel();
  // Captions follow every choice by themselves; this brings them back to it if the library was switched apart from it.
  void SetTextOfLanguage();
  // Writes the game-over banner's words; Bangla has three to draw from.
  void ChangeGameOverLanguages(Field banner);

  // A scene may have none of these. A login panel that is a Dialog is opened and closed as one.
  Handle<Node> loginPanel;
  Handle<Node> languageSelectionPanel;
  Handle<Button> englishLanguage;
  Handle<Button> banglaLanguage;

  // Set by every choice, for whoever redraws something other than a caption to clear.
  bool changeGameLanguage = false;
  bool changeLevelLanguage = false;

 private:
  void OnCreate() override;
  void BeginFirstRun();
  void Select(int language);
  void SelectOnPanel(LanguageType language, const Handle<Button>& pressed);

  int currentSelected = 0;
};

// The four texts of the matchmaking screen.
struct MatchMakingLanguageSelectionScript {
  void SetLanguage() const;

  TextField headingText;
  TextField winningAmountTitletext;
  TextField timeText;
  TextField amountText;
};

}  // namespace orlimar
