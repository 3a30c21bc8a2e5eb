#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

// The house's dealer behind a tray of chips, with the deck in the middle of it.
void AddDealerFigure(Node& root, Vec2 deckSpot);

}  // namespace orlimar
