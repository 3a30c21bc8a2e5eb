/*
 * Slides a dialog's panel and fades its dimmer as two separate tweens, each of which first kills
 * the one before it on the same node.
 */
#include "games/leads/hand/panel_slide.hpp"

namespace orlimar::leads {
namespace {

Tween Fade(Dialog& dialog, const PanelSlide& slide) {
  Tween::KillAll(dialog.dimmer);
  return FadeTo(dialog.dimmer, slide.dimming, slide.fadeSeconds);
}

Tween Move(Dialog& dialog, const PanelSlide& slide) {
  Tween::KillAll(dialog.panel);
  const Tween move = MoveTo(dialog.panel, slide.place, slide.seconds);
  return slide.overshoots ? move.Ease(ease::OutBack) : move;
}

}  // namespace

Dialog& AddSlidingDialog(Node& parent, std::string name, Vec2 panelSize, Vec2 offScreen) {
  Dialog& dialog = AddDialog(parent, std::move(name), panelSize);
  // The colour is made solid so that opacity alone sets the dimming.
  dialog.dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  dialog.dimmer.SetOpacity(0);
  dialog.panel.SetPosition(offScreen);
  return dialog;
}

Tween SlideIn(Dialog& dialog, const PanelSlide& slide) {
  dialog.SetActive(true);
  Fade(dialog, slide);
  return Move(dialog, slide);
}

// The end of the fade hides the dialog, not the end of the slide, so a fadeSeconds below `seconds`
// would cut the slide short.
Tween SlideOut(Dialog& dialog, const PanelSlide& slide) {
  Fade(dialog, slide).OnComplete([&dialog] { dialog.SetActive(false); });
  return Move(dialog, slide);
}

}  // namespace orlimar::leads
