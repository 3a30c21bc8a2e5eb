#pragma once

#include "games/leads/classic/cards/classic_row.hpp"

namespace orlimar::leads {

// The player's face-down cards rise as a stack, are put down one by one, spread to their slots and turn over. The row
// and its cards must outlast it.
Routine DealToPlayer(ClassicRow& row);

}  // namespace orlimar::leads
