#pragma once

#include "engine/node.hpp"

namespace orlimar {

// The app's first scene. After a moment it gives way to the utility scene.
void BuildSplashScene(Node& root);

}  // namespace orlimar
