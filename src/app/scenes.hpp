#pragma once

#include "engine/scenes.hpp"

namespace orlimar {

inline constexpr const char* kFirstScene = "splash";

void RegisterScenes(Scenes& scenes);

}  // namespace orlimar
