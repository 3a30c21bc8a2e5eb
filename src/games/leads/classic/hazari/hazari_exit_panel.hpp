#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {

// Asks before the player leaves a table where leaving costs coins. Its "exit_no" button closes it.
struct HazariExitPanel {
  Dialog& dialog;
  Label& ExitPanelCoinText;
  Button& ExitPanelYesBtn;
};

HazariExitPanel BuildHazariExitPanel(Node& parent);

}  // namespace orlimar::leads
