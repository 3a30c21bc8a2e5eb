#pragma once

#include "games/poker/raise_panel.hpp"

namespace orlimar::poker {

// The player's action buttons. They go as soon as one is chosen.
class UIManager : public Singleton<UIManager> {
 public:
  UIManager(Node& node, ActionView view, const Betting& betting);

  void ShowOptions(const TurnOptions& options);
  void HideAllButton();
  // Back to the raise button; false if the panel was not open.
  bool CloseRaisePanel();

  // With the amount, for a raise.
  Signal<PlayerActions, int> chosen;

 private:
  void RaiseHand();
  void Choose(PlayerActions action);
  void Show_Hide_FoldButton(bool value) { view.fold.SetActive(value); }
  void Show_Hide_CheckButton(bool value) { view.check.SetActive(value); }
  void Show_Hide_CallButton(bool value, int callValue);
  void Show_Hide_RaiseButton(bool value) { view.raise.SetActive(value); }
  void Show_Confirm_RaiseButton(bool value) { view.confirmRaise.SetActive(value); }
  void Show_Hide_ALLInButton(bool value);
  void ResetAllInButtonPosition() { view.allIn.SetPosition(view.raise.Position()); }
  void MoveAllInToLeft() { view.allIn.SetPosition(view.call.Position()); }

  ActionView view;
  RaisePanel& raisePanel;
};

}  // namespace orlimar::poker
