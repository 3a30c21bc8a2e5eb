#pragma once

#include "kit/panels/settings_view.hpp"

namespace orlimar {

// The two buttons of the settings panel that open the classic tables, at the costs chosen with the arenas' arrows.
class ClassicDoors : public Component {
 public:
  ClassicDoors(Node& root, SettingsView& settings);

  // Writes the present costs on the buttons.
  void ShowCosts();

 private:
  Button& hazari;
  Button& nineCard;
};

}  // namespace orlimar
