#pragma once

#include "lobby/hub/shop/shop_tile.hpp"
#include "lobby/hub/shop/shop_view.hpp"

namespace orlimar {

// The player as they look now, with nothing chosen.
void PreviewOwnLook(const PreviewView& view);
// The player wearing the tile's item, and the terms on which it is to be had.
void PreviewItem(const PreviewView& view, const ShopItemUI& tile);

}  // namespace orlimar
