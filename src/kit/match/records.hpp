#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/card.hpp"

namespace orlimar {

// One lead.
struct RoundData {
  std::map<int, Cards> playedCards;  // by seat
  std::vector<int> playOrder;        // the seats that have played, first to last
  int winnerPlayerIndex = 0;
};

// One finished game, by seat.
struct GameData {
  std::map<int, int> scoreOfAllPlayers;
  std::optional<std::map<int, float>> extraDataOfAllPlayers;
  std::map<int, std::string> nameOfAllPlayers;
  std::map<int, int> imageOfAllPlayers;

  bool operator==(const GameData&) const = default;
};

}  // namespace orlimar
