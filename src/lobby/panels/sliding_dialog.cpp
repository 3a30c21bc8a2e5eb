/*
 * Moves a dialog's panel and dimmer together between a parked, inactive state and an open one,
 * with one sequence that a newer slide replaces.
 */
#include "lobby/panels/sliding_dialog.hpp"

namespace orlimar {

SlidingDialog::SlidingDialog(Node& parent, std::string name, Vec2 panelSize, const Motion& motion)
    : Dialog(parent, std::move(name), panelSize), motion(motion) {
  dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  Park();
}

void SlidingDialog::SlideIn() {
  in = true;
  SetActive(true);
  Slide(motion.darkness, 0, motion.in);
}

void SlidingDialog::SlideOut() {
  // Clearing the flag here makes a second call during the slide out do nothing.
  if (!std::exchange(in, false)) return;
  Slide(0, motion.parkedY, motion.out).OnComplete([this] { Park(); });
}

void SlidingDialog::Park() {
  sliding.Kill();
  in = false;
  dimmer.SetOpacity(0);
  panel.SetPosition({panel.Position().x, motion.parkedY});
  SetActive(false);
}

Sequence SlidingDialog::Slide(float darkness, float y, Pace pace) {
  // Without this, reopening during a slide out would let the old sequence finish and park the
  // dialog.
  sliding.Kill();
  panel.SetBlocksTouches(in);
  Tween move = MoveYTo(panel, y, pace.moveSeconds);
  if (pace.overshoots) move.Ease(ease::OutBack);
  sliding = Sequence(*this).Join(FadeTo(dimmer, darkness, pace.fadeSeconds)).Join(move);
  return sliding;
}

}  // namespace orlimar
