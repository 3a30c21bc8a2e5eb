#pragma once

#include "engine/node.hpp"

namespace orlimar {

// What the scene loader opens by itself: the tutorial table or the lobby, or, for a script, nothing.
enum class Launch { kFirstScene, kNothing };

// The scene that stays loaded beside every other, with the services that outlive them.
void BuildUtilityScene(Node& root, Launch launch);

}  // namespace orlimar
