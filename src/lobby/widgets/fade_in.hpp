#pragma once

#include "engine/node.hpp"
#include "engine/routine.hpp"

namespace orlimar {

// Brings the opacity ever closer to the target, by `fadeRate` of the remaining way a second.
Routine FadeIn(Handle<Node> image, float targetAlpha, float fadeRate);

}  // namespace orlimar
