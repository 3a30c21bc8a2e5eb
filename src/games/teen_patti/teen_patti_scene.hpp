#pragma once

#include "engine/node.hpp"

namespace orlimar::teen_patti {

// The person and four computer players, hand after hand. `view/` is the picture, `displays/` keeps it up to date,
// `turns/` plays one seat's turn and `match/` is the cycle of hands.
void BuildTeenPattiScene(Node& root);

}  // namespace orlimar::teen_patti
