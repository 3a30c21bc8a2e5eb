#pragma once

#include "engine/node.hpp"

namespace orlimar {

// The single-player tables that the lobby's settings open.
void BuildHazariClassicScene(Node& root);
void BuildNineCardClassicScene(Node& root);

}  // namespace orlimar
