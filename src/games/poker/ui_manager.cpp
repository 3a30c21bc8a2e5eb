/*
 * Offers the player the actions that the rules allow and reports the one chosen. ShowOptions sets
 * the buttons for a turn, and a press on an action ends in Choose, which clears them and raises
 * the signal. The raise button is the exception: it gives way to the panel and the confirm button,
 * and CloseRaisePanel takes that step back with the turn still open.
 */
#include "games/poker/ui_manager.hpp"

#include "services/language/caption.hpp"

namespace orlimar::poker {

using enum PlayerActions;

UIManager::UIManager(Node& node, ActionView view, const Betting& betting)
    : Singleton(node), view(view), raisePanel(node.AddComponent<RaisePanel>(view.raisePanel, betting)) {
  view.fold.OnClick(*this, [this] { Choose(FOLD); });
  view.check.OnClick(*this, [this] { Choose(CHECK); });
  view.call.OnClick(*this, [this] { Choose(CALL); });
  view.allIn.OnClick(*this, [this] { Choose(ALLIN); });
  view.confirmRaise.OnClick(*this, [this] { Choose(RAISE); });
  view.raise.OnClick(*this, [this] { RaiseHand(); });
  HideAllButton();
}

// Leaves the confirm button and the raise panel as they are, so HideAllButton should have run
// since the last raise.
void UIManager::ShowOptions(const TurnOptions& options) {
  const auto offers = [&](PlayerActions action) { return std::ranges::count(options.actions, action) > 0; };
  Show_Hide_FoldButton(offers(FOLD));
  Show_Hide_CheckButton(offers(CHECK));
  Show_Hide_CallButton(offers(CALL), options.chipsToCall);
  Show_Hide_RaiseButton(offers(RAISE));
  Show_Hide_ALLInButton(offers(ALLIN));
  // Has to follow the all-in call above, which puts that button back at the raise button's place.
  // With just fold and all-in on offer, all-in then stands where call would.
  if (options.actions.size() == 2) MoveAllInToLeft();
}

void UIManager::Show_Hide_CallButton(bool value, int callValue) {
  SetCaption(view.call, Caption{"Call ${}", "কল ${}"}.With(callValue)).SetActive(value);
}

void UIManager::Show_Hide_ALLInButton(bool value) {
  ResetAllInButtonPosition();
  view.allIn.SetActive(value);
}

void UIManager::HideAllButton() {
  for (Button* button : {&view.fold, &view.check, &view.call, &view.raise, &view.confirmRaise, &view.allIn}) {
    button->SetActive(false);
  }
  raisePanel.Close();
}

void UIManager::RaiseHand() {
  Show_Hide_RaiseButton(false);
  Show_Confirm_RaiseButton(true);
  raisePanel.Open();
}

bool UIManager::CloseRaisePanel() {
  if (!raisePanel.IsOpen()) return false;
  raisePanel.Close();
  Show_Confirm_RaiseButton(false);
  Show_Hide_RaiseButton(true);
  return true;
}

// The buttons go before the signal is raised, so options that a listener shows in reply are not
// hidden again. Closing the panel keeps its amount, which can still be read here; for actions
// other than RAISE it is a leftover and means nothing.
void UIManager::Choose(PlayerActions action) {
  HideAllButton();
  chosen.Raise(action, raisePanel.Amount());
}

}  // namespace orlimar::poker
