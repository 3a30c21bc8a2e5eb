#include "engine/ui/dialog.hpp"

#include "engine/stage.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {
namespace {

constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.12f;
constexpr float kSmallScale = 0.88f;
constexpr float kTitleMargin = 70;

// Notes at the end of each frame where its node stands, with its size and turn, and lets what lies on it take touches
// only while that is where it stood at the end of the frame before.
class Standing : public Component {
 public:
  explicit Standing(Node& node) : Component(node) {
    GetStage().frameEnded.Connect(*this, [this] { NoteWhereItIs(); });
  }

 private:
  void NoteWhereItIs() {
    const Affine place = node.ToCanvas();
    node.SetChildrenTakeTouches(place == lastPlace);
    lastPlace = place;
  }

  Affine lastPlace;
};

}  // namespace

void AnswerTapsOnceStanding(Node& panel) {
  if (!panel.GetComponent<Standing>()) panel.AddComponent<Standing>();
}

Dialog::Dialog(Node& parent, std::string name, Vec2 panelSize)
    : Node(parent, std::move(name)),
      dimmer(AddBlocker(*this, "dimmer")),
      panel(AddPlate(*this, "panel", At({0, 0}, panelSize), theme::kPanel)) {
  panel.SetTouchable(true);
  SetSortingOrder(layer::kDialog);
  SetActive(false);
  AnswerTapsOnceStanding(panel);
}

void Dialog::Open() {
  if (IsOpen()) return;
  ComeToRest();
  SetOpacity(0);
  panel.SetScale(kSmallScale);
  // It grows from this frame on, though the end of the frame has yet to see it.
  panel.SetChildrenTakeTouches(false);
  motion =
      Sequence(*this).Join(FadeTo(*this, 1, kCloseSeconds)).Join(ScaleTo(panel, 1, kOpenSeconds).Ease(ease::OutBack));
  SetActive(true);
}

void Dialog::Close() {
  if (!IsOpen()) return;
  motion.Kill();
  closing = true;
  panel.SetBlocksTouches(false);
  motion = Sequence(*this).Join(FadeTo(*this, 0, kCloseSeconds)).Join(ScaleTo(panel, kSmallScale, kCloseSeconds));
  motion.OnComplete([this] {
    ComeToRest();
    SetActive(false);
  });
}

void Dialog::ComeToRest() {
  motion.Kill();
  closing = false;
  SetOpacity(1);
  panel.SetScale(1);
  panel.SetBlocksTouches(true);
}

Label& Dialog::AddTitle(std::string text) {
  const float width = panel.Size().x - 2 * kTitleMargin;
  AddPlate(panel, "rule", At(0, -kTitleHeight, width + kTitleMargin, 1).From(anchor::kTop),
           theme::Flat(theme::kHairline));
  return AddLabel(panel, "title", At(0, -kTitleHeight / 2 - 2, width, 52).From(anchor::kTop), theme::kTitle,
                  std::move(text));
}

Button& Dialog::AddCloseButton() {
  return AddIconButton(panel, "close", At(-40, -39, 48, 48).From(anchor::kTopRight), "icons/close");
}

}  // namespace orlimar
