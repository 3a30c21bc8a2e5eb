#pragma once

#include <functional>

#include "engine/component.hpp"

namespace orlimar {

// While a table is loaded, the back key opens and closes the ConfirmationPanel's question about the lobby.
class BackButtonPressHandler : public Component {
 public:
  explicit BackButtonPressHandler(Node& node);

  void OnBackButtonPressed();
  void GoTOMainMenu();
  void AskToExitGame();
  static void HideAllConfirmationPanel();

  // Runs once, in place of the next question.
  static inline std::function<void()> CustomAction;

 private:
  void Ask(std::string_view question, std::function<void()> yes);

  // True after a press that asks, false after one that closes.
  bool backButtonToggle = false;
};

}  // namespace orlimar
