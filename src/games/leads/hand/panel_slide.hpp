#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {

// One way, in or out, of a dialog whose panel slides while its dimmer fades.
struct PanelSlide {
  Vec2 place{0, 0};
  float seconds = 0.5f;
  float dimming = 0;
  float fadeSeconds = 0.5f;
  bool overshoots = false;
};

// A dialog for these two to move, with its panel waiting at `offScreen`.
Dialog& AddSlidingDialog(Node& parent, std::string name, Vec2 panelSize, Vec2 offScreen);
// Either takes over from a slide under way. They return the panel's movement.
Tween SlideIn(Dialog& dialog, const PanelSlide& slide);
Tween SlideOut(Dialog& dialog, const PanelSlide& slide);

}  // namespace orlimar::leads
