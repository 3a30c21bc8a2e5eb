#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar::poker {

struct RaisePanelView {
  Plate& panel;
  Label& betAmount;
  Label& betMinima;
  Label& betMaxima;
  Slider& betSlider;
  Button& betMinus;
  Button& betPlus;
  Button& halfPot;
  Button& fullPot;
  Button& allIn;
};

// Three places in a row: fold; check or call; raise, its confirmation or all-in.
struct ActionView {
  Button& fold;
  Button& check;
  Button& call;
  Button& raise;
  Button& confirmRaise;
  Button& allIn;
  RaisePanelView raisePanel;
};

ActionView BuildActionView(Node& root);

}  // namespace orlimar::poker
