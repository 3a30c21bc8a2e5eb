#pragma once

#include "engine/node.hpp"

namespace orlimar {

// The parts of the kit that outlive a table. They go into the utility scene, after the app's services and the wallet.
void AddKitServices(Node& root);

}  // namespace orlimar
