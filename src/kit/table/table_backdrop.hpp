#pragma once

#include <array>

#include "engine/ui/widgets.hpp"

namespace orlimar {

struct TableBackdrop {
  Image& background;
  // Empty, between the background and the table, for a theme's decoration.
  Node& environment;
  Image& table;
  Label& gameName;
};

// The first thing in a table scene: the background, the table and the game's name, faint on the felt. To follow the
// theme that the lobby chose, use AddThemedBackdrop from table_theme.hpp instead.
TableBackdrop AddTableBackdrop(Node& root, const std::string& gameName, Sprite table = "themes/0/table",
                               Sprite background = "backgrounds/night");

// Where the seats' pictures go: the player first, then round the table by the right. The player's seat leaves the
// bottom 170 units to a hand of thirteen cards.
inline constexpr std::array<Vec2, 4> kFourSeats{{{-470, -80}, {515, 110}, {0, 255}, {-515, 110}}};
// The player first, then round the table by the left. The top centre stays free for a dealer or the pot.
inline constexpr std::array<Vec2, 5> kFiveSeats{{{-130, -190}, {-505, -40}, {-360, 215}, {360, 215}, {505, -40}}};

}  // namespace orlimar
