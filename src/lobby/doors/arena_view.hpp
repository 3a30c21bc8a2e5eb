#pragma once

#include "lobby/panels/sliding_dialog.hpp"
#include "rules/entry.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar {

// One online table of an arena.
struct GameProfileButton {
  Button& gameButton;
  Label& entryAmountText;
  GameType gameType;
  TableType tableType;
  int entryCost;
};

struct ArenaView {
  SlidingDialog& dialog;
  Button& close;
  std::vector<GameProfileButton> tables;
  // The glow round the table that the arrows have chosen.
  Node& marker;
  Button& leftArrow;
  Label& cost;
  Button& rightArrow;
  Button& play;
};

ArenaView BuildArenaView(Node& root, GameType game);

}  // namespace orlimar
