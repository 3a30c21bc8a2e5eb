#pragma once

#include "engine/node.hpp"

namespace orlimar {

// Each takes over the room that matchmaking has filled, and leaves it when the scene ends.
void BuildHazariOnlineScene(Node& root);
void BuildNineCardOnlineScene(Node& root);

}  // namespace orlimar
