#pragma once

#include "games/leads/classic/cards/classic_cards.hpp"
#include "kit/table/table_menu.hpp"

namespace orlimar::leads {

// The emoji button with its panel, and the card-view settings. The table needs an EmojiVisual. Nine Card reports each
// emote under the `uniqueId` of the game in hand.
void AddClassicMenuItems(ClassicCards& cards, TableMenu& menu, std::function<int()> uniqueId = {});

}  // namespace orlimar::leads
