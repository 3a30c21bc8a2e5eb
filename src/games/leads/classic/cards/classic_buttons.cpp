/*
 * Builds the row of buttons under the player's cards and slides them in and out. Sort, group and
 * play ride on one panel, while undo has a slide of its own. Slide moves and fades a node together
 * and leaves it inactive once it is out. The panel's buttons are made to answer after the rise and
 * stop answering before the drop.
 */
#include "games/leads/classic/cards/classic_buttons.hpp"

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kHeight = 50;
constexpr float kGroupX = -13;
constexpr Vec2 kPanelDown{0, -190};
constexpr float kPanelRiseSeconds = 0.5f;
constexpr float kPanelDropSeconds = 0.05f;
constexpr float kUndoSlideSeconds = 1;

// The slides are measured from origins of their own, which these put where the buttons end up in one row.
Node& AddPanel(Node& parent, const ClassicStyle& style) {
  Node& origin = AddGroup(parent, "panel_origin", At(Vec2(0, ClassicButtons::kRowY) - style.panelUp));
  return AddGroup(origin, "panel", At(kPanelDown));
}

Button& AddUndo(Node& parent, const ClassicStyle& style) {
  // Taking undoShown off here means that the button, once slid to undoShown, stands at exactly
  // (undoX, kRowY).
  Node& origin = AddGroup(parent, "undo_origin", At(Vec2(style.undoX, ClassicButtons::kRowY) - style.undoShown));
  return AddButton(origin, "undo", At(style.undoHidden, {120, kHeight}), theme::kSecondary, &LangKeys::UNDO);
}

// It fades on the way, since a tall window shows the place where it waits.
Tween Slide(Node& node, Vec2 goal, bool in, float seconds) {
  // Without this, the end of an earlier slide out would switch off a node that is on its way in
  // again.
  Tween::KillAll(node);
  // A node going out stays active until its fade ends, and one that is already inactive is not
  // woken for it.
  node.SetActive(in || node.IsActive());
  FadeTo(node, in ? 1 : 0, seconds).OnComplete([&node, in] { node.SetActive(in); });
  // The move is returned and not the fade, so a caller can add its own completion without
  // disturbing the one that sets the active state.
  return MoveAnchoredTo(node, goal, seconds);
}

}  // namespace

ClassicButtons::ClassicButtons(Node& parent, std::string name, const ClassicStyle& style)
    : Node(parent, std::move(name)),
      playerMoveablePanel(Hidden(AddPanel(*this, style))),
      UndoBtn(Hidden(AddUndo(*this, style))),
      SortBtn(Hidden(AddButton(playerMoveablePanel, "sort", At(style.sortX, 0, 150, kHeight), theme::kSecondary))),
      groupButton(
          AddButton(playerMoveablePanel, "group", At(kGroupX, 0, 120, kHeight), theme::kSecondary, &LangKeys::GROUP)),
      PlayBtn(Hidden(AddButton(playerMoveablePanel, "play", At(style.playX, 0, 170, kHeight), theme::kPrimary,
                               Caption{"Play", "খেলুন"}))),
      style(style) {
  // Hidden alone would leave them opaque, and the first slide in would have nothing to fade.
  playerMoveablePanel.SetOpacity(0);
  UndoBtn.SetOpacity(0);
  groupButton.SetActive(style.hasGroupButton);
  groupButton.SetInteractable(false);
  ButtonUnReactable();
  ResetSortButton();
}

void ClassicButtons::PlayerMovablePanelGoesUp() {
  // If the panel is sent down within the half second of the rise, Slide kills this tween, so the
  // buttons are not enabled on a panel that is leaving.
  Slide(playerMoveablePanel, style.panelUp, true, kPanelRiseSeconds).OnComplete([this] { ButtonReactable(); });
}

void ClassicButtons::PlayerMovablePanelGoesDown() {
  ButtonUnReactable();
  Slide(playerMoveablePanel, kPanelDown, false, kPanelDropSeconds);
  PlayBtn.SetActive(false);
  SortBtn.SetActive(false);
  ResetSortButton();
}

void ClassicButtons::ShowUndoButton(bool shown) {
  // A repeated call with the same value ends here, so it does not restart a slide that takes a
  // second.
  if (std::exchange(showUndoButton, shown) == shown) return;
  Slide(UndoBtn, shown ? style.undoShown : style.undoHidden, shown, kUndoSlideSeconds);
}

void ClassicButtons::SetReactable(bool value) {
  // The group button is left out: it starts disabled and its state is set apart from the others.
  for (Button* button : {&PlayBtn, &SortBtn, &UndoBtn}) button->SetInteractable(value);
}

void ClassicButtons::ShowSortLabel(bool byColor) {
  colorSort = byColor;
  SetCaption(SortBtn, colorSort ? &LangKeys::COLORSORT : &LangKeys::VALUESORT);
}

}  // namespace orlimar::leads
