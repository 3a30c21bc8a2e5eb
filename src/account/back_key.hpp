#pragma once

#include "engine/ui/dialog.hpp"

namespace orlimar {

// While the dialog is the topmost, Escape presses that button, if it is shown, and never reaches the scene behind.
void PressOnBackKey(Dialog& dialog, Button& button);

}  // namespace orlimar
