/*
 * Scales a panel of face buttons in and out and tells listeners through shownChanged. The flag
 * isShown changes at once, while the node stays active until the shrinking ends.
 * CloseBesideAndOnBack ties a clear blocker to the signal, so that it takes taps just while the
 * picker is open, and both the blocker and the back key end in HidePanel.
 */
#include "kit/chat/face_picker.hpp"

#include "kit/table/table_menu.hpp"

namespace orlimar {
namespace {

constexpr float kShowSeconds = 0.15f;
constexpr float kHideSeconds = 0.1f;
constexpr Vec2 kButtonSize{62, 62};
constexpr ButtonStyle kFaceButton{theme::kRow, theme::kStrong};

}  // namespace

FacePicker::FacePicker(Node& panel) : Component(panel) {
  panel.SetTouchable(true);
  AnswerTapsOnceStanding(panel);
  panel.SetSortingOrder(layer::kLifted);
  panel.SetScale(0);
  panel.SetActive(false);
}

Button& FacePicker::AddFace(std::string name, std::string face, Vec2 place) {
  Button& button = AddButton(node, std::move(name), At(place, kButtonSize), kFaceButton);
  AddLabel(button.face, "face", At(0, 0), theme::kStrong.Sized(40), std::move(face));
  return button;
}

void FacePicker::ShowPanel() {
  if (isShown) return HidePanel();
  isShown = true;
  // Drops a hide still under way, whose end would switch the reopened panel off.
  Tween::KillAll(node);
  node.SetActive(true);
  ScaleTo(node, 1, kShowSeconds);
  shownChanged.Raise(true);
}

void FacePicker::HidePanel() {
  isShown = false;
  Tween::KillAll(node);
  ScaleTo(node, 0, kHideSeconds).OnComplete([this] { node.SetActive(false); });
  shownChanged.Raise(false);
}

void CloseBesideAndOnBack(FacePicker& picker, TableMenu* menu) {
  // The picker needs a parent by now, as the blocker becomes its sibling.
  Plate& remover = Hidden(AddBlocker(*picker.node.Parent(), "emoji_remover", theme::Flat(kClear)));
  remover.SetSortingOrder(layer::kLifted);
  // Just under the picker, whose faces take their own taps.
  remover.SetSiblingIndex(picker.node.SiblingIndex());
  picker.shownChanged.Connect(remover, [&remover](bool shown) { remover.SetActive(shown); });
  remover.Events().clicked.Connect(picker, [&picker](const Pointer&) { picker.HidePanel(); });
  if (!menu) return;
  menu->CloseOnBack([&picker] {
    // False tells the menu that there was nothing to close here.
    if (!picker.IsShown()) return false;
    picker.HidePanel();
    return true;
  });
}

}  // namespace orlimar
