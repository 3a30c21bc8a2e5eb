#pragma once

#include <array>

#include "games/rummy/combo_ui.hpp"
#include "kit/seats/avatar_loader.hpp"
#include "kit/table/coin_pill.hpp"
#include "rules/rummy/table.hpp"

namespace orlimar::rummy {

// Built hidden, for the seats that take part to show.
struct SeatPlace {
  SeatView* seat;
  // Its turn border and the size of its picture.
  AvatarLoader* marks;
  // The parent of the seat's cards.
  Node* hand;
};

struct MenuView {
  Button& DropButton;
  Button& GroupButton;
  Button& DiscardButton;
  Button& ShowButton;
  Label& ScoreText;
  CoinPill& chipText;
  Node& cardGlow;
};

struct TableView {
  std::array<SeatPlace, kSeatCount> places;
  Node& closedPile;
  Node& openPile;
  CoinPill& pot;
  MenuView menu;
  ComboList& comboList;
  // The token that carries the antes to the pot, and the pot to the winner.
  Node& moveChip;
};

TableView BuildTableView(Node& root);

// A fan of card backs that stands for a computer player's hand.
Node& AddHiddenHand(Node& hand);

}  // namespace orlimar::rummy
