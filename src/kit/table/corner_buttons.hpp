#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// The round buttons in a table's top corners: "back" at the left, "settings" at the right.
class CornerButtons : public Node {
 public:
  CornerButtons(Node& parent, std::string name);

  // Under the settings button. There is room for one above the right-hand seat.
  Button& AddBelowSettings(std::string name, Sprite icon);
  // These fill the top edge from the corners inwards; four on each side stay clear of the banner.
  Button& AddBesideSettings(std::string name, Sprite icon);
  Button& AddBesideBack(std::string name, Sprite icon);

  // Locks or frees the back and settings buttons, for a panel that one of them has opened.
  void SetLocked(bool locked);

  Button& back;
  Button& settings;

 private:
  int belowSettings = 0, besideSettings = 0, besideBack = 0;
};

CornerButtons& AddCornerButtons(Node& root);

}  // namespace orlimar
