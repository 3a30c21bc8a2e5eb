/*
 * Turns presses of the back key into alternating steps: one asks, the next closes. The toggle
 * flips in the signal handler before OnBackButtonPressed reads it, so the first press finds it
 * true.
 */
#include "kit/panels/back_button_press_handler.hpp"

#include "engine/stage.hpp"
#include "kit/panels/confirmation_panel.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {

BackButtonPressHandler::BackButtonPressHandler(Node& node) : Component(node) {
  GetStage().input.backPressed.Connect(*this, [this] {
    backButtonToggle = !backButtonToggle;
    OnBackButtonPressed();
  });
}

void BackButtonPressHandler::OnBackButtonPressed() {
  if (!backButtonToggle) return HideAllConfirmationPanel();
  if (std::ranges::any_of(GetStage().scenes.LoadedNames(), scene::IsTable)) GoTOMainMenu();
}

void BackButtonPressHandler::GoTOMainMenu() {
  // The action is taken out before it runs, so it may set a new CustomAction that lasts until the
  // next question.
  if (const auto action = std::exchange(CustomAction, {})) return action();
  Ask(ConfirmationPanel::kLobbyQuestion, [] { SceneLoader::Instance()->LoadMainMenu(); });
}

void BackButtonPressHandler::AskToExitGame() {
  Ask("Exit game?", Guard([this] { GetStage().RequestQuit(); }));
}

void BackButtonPressHandler::Ask(std::string_view question, std::function<void()> yes) {
  if (const auto panel = ConfirmationPanel::Instance()) {
    // The last callback flips the toggle, so that after a question opened by a press the next
    // press asks again.
    panel->ShowConfirmationPanel(question, std::move(yes), Guard([this] { backButtonToggle = !backButtonToggle; }));
  }
}

void BackButtonPressHandler::HideAllConfirmationPanel() {
  if (const auto panel = ConfirmationPanel::Instance()) panel->HideConfirmationPanel();
}

}  // namespace orlimar
