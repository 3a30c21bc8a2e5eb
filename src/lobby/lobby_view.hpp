#pragma once

#include "engine/ui/widgets.hpp"
#include "kit/table/coin_pill.hpp"
#include "lobby/doors/door_view.hpp"

namespace orlimar {

struct LobbyView {
  DoorsView doors;

  Node& topBar;
  Button& profile;
  Image& picture;
  Image& frame;
  Label& playerName;
  // The level display goes here.
  Node& levelSlot;
  Button& socialGroup;
  Button& partner;
  // Its parent stays hidden until there is a promotion to show.
  Button& crossPromotion;
  Button& signIn;
  CoinPill& coins;
  Button& share;
  Button& settings;
  Node& syncAnimation;

  // The row of buttons in the lower bar.
  Node& menu;
  Button& spin;
  Node& spinReadyBadge;
  Button& freeCoins;
  Label& freeCoinAmount;
  Button& ranking;
  Button& friends;
  Button& privateTable;
  Button& shop;
  Button& offline;

  // Covers the screen, and is shown and hidden with the friends button.
  Node& friendsHolder;
};

LobbyView BuildLobbyView(Node& root);

// Spreads the menu's active buttons evenly.
void ArrangeMenu(Node& menu);

}  // namespace orlimar
