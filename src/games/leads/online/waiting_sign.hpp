#pragma once

#include "engine/node.hpp"

namespace orlimar::leads {

// Hopping cards in the middle of the felt, for a table that has not been dealt to yet. It is named "loading_anim".
Node& AddWaitingSign(Node& root);

}  // namespace orlimar::leads
