#pragma once

#include "app/driver.hpp"
#include "services/profiles/game_profiles.hpp"

// A script's short cut to an online table, past matchmaking and its waits. Both throw DriveError.
namespace orlimar::controls {

// Joins the hidden room of that name, or makes it, for the game's cheapest table.
void EnterRoom(Driver& driver, GameType game, const std::string& name);
// Opens the room's table. The master freezes the seats by this; anybody else waits until it has.
void OpenRoomTable(Driver& driver);

}  // namespace orlimar::controls
