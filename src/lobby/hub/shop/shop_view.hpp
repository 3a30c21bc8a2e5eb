/*
 * Carries the shop's widgets from BuildShopView to the code that drives them. The members are
 * mostly references, so a copy refers to the same widgets, which must outlive it.
 */
#pragma once

#include "engine/ui/particles.hpp"
#include "engine/ui/scroll_list.hpp"
#include "kit/table/coin_pill.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {

struct ShopTab {
  Button& tabButton;
  ScrollList& page;
};

struct PreviewView {
  Label& PreviewItemText;
  Portrait portrait;
  Label& PreviewItemQuantityText;
  Label& PreviewItemValidityText;
  Label& PreviewItemPriceText;
  Button& PreviewBuyBtn;
};

struct ShopView {
  Dialog& dialog;
  Button& close;
  CoinPill& coins;
  ShopTab avatars;
  ShopTab frames;
  EmptyNote& note;
  PreviewView preview;
  Particles& buyParticle;
};

ShopView BuildShopView(Node& parent);

}  // namespace orlimar
