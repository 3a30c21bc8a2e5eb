#pragma once

#include <array>
#include <string_view>

#include "rules/leads/lead_game.hpp"

namespace orlimar {

inline constexpr int kRoomSeats = 4;

constexpr bool IsRoomSeat(int seat) { return seat >= 0 && seat < kRoomSeats; }

// What the app and the room server must agree on about an online game.
struct RoomGame {
  std::string_view name;
  // The room property "gId", by which a random search finds the game's rooms.
  int id = 0;
  std::string_view plugin;
  const LeadGame& rules;
};

inline constexpr RoomGame kHazariRoom{.name = "Hazari", .id = 1, .plugin = "HazariGame", .rules = kHazari};
inline constexpr RoomGame kNineCardRoom{.name = "Ninecard", .id = 2, .plugin = "NineCardGame", .rules = kNineCard};

// Null for a plug-in that the server does not have.
constexpr const RoomGame* GameOfPlugin(std::string_view plugin) {
  for (const RoomGame* game : std::array{&kHazariRoom, &kNineCardRoom}) {
    if (game->plugin == plugin) return game;
  }
  return nullptr;
}

}  // namespace orlimar
