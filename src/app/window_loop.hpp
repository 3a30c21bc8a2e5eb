#pragma once

#include "app/app.hpp"
#include "engine/host/window.hpp"

namespace orlimar {

// Feeds the app the window's input and shows its frames, until the window is closed or the app asks to quit.
void RunInWindow(App& app, Window& window, const Clock& clock);

}  // namespace orlimar
