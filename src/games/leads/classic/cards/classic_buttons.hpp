#pragma once

#include "engine/ui/widgets.hpp"
#include "games/leads/classic/cards/classic_style.hpp"

namespace orlimar::leads {

// The buttons above the player's hand: "sort", "group" and "play" on a panel that rises, and "undo", which slides in
// while there is something to undo.
class ClassicButtons : public Node {
 public:
  static constexpr float kRowY = -141;

  ClassicButtons(Node& parent, std::string name, const ClassicStyle& style);

  // The buttons answer once it has risen.
  void PlayerMovablePanelGoesUp();
  void PlayerMovablePanelGoesDown();
  void ShowUndoButton(bool shown);
  // The sort button names the sort that its next press makes.
  void FlipSortLabel() { ShowSortLabel(!colorSort); }
  void ResetSortButton() { ShowSortLabel(false); }

  Node& playerMoveablePanel;
  Button& UndoBtn;
  Button& SortBtn;
  Button& groupButton;
  Button& PlayBtn;

 private:
  void ButtonReactable() { SetReactable(true); }
  void ButtonUnReactable() { SetReactable(false); }
  void SetReactable(bool value);
  void ShowSortLabel(bool byColor);

  const ClassicStyle& style;
  bool showUndoButton = false;
  bool colorSort = false;
};

}  // namespace orlimar::leads
