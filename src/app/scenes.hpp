/*
 * Declares the one call that gives a Scenes its builders.
 */
#pragma once

#include "engine/scenes.hpp"

namespace orlimar {

void RegisterScenes(Scenes& scenes);

}  // namespace orlimar
