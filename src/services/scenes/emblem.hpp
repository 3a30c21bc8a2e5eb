#pragma once

#include "engine/node.hpp"

namespace orlimar {

// The logo under a fan of cards, about 480 x 380. The fan opens over `openingSeconds`.
Node& AddEmblem(Node& parent, Vec2 position, float openingSeconds = 0);

}  // namespace orlimar
