#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// A dialog whose panel slides in from off the screen while the screen behind it darkens.
class SlidingDialog : public Dialog {
 public:
  struct Pace {
    float fadeSeconds;
    float moveSeconds;
    bool overshoots = false;
  };
  struct Motion {
    float darkness;
    Pace in;
    Pace out;
    float parkedY = 1000;
  };

  SlidingDialog(Node& parent, std::string name, Vec2 panelSize, const Motion& motion);

  void SlideIn();
  // Ignored unless it is in, or on its way in.
  void SlideOut();
  // Out, at once.
  void Park();

 private:
  Sequence Slide(float darkness, float y, Pace pace);

  Motion motion;
  Sequence sliding;
  bool in = false;
};

inline SlidingDialog& AddSlidingDialog(Node& parent, std::string name, Vec2 panelSize,
                                       const SlidingDialog::Motion& motion) {
  return parent.AddChild<SlidingDialog>(std::move(name), Filling(), panelSize, motion);
}

}  // namespace orlimar
