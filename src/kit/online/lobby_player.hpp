#pragma once

#include <string>
#include <string_view>

#include "services/language/caption.hpp"

namespace orlimar {

// The public profile of a seat, a person's or a computer player's.
struct LobbyPlayer {
  std::string name;
  // The decimal number of a stock avatar, or else a picture's address.
  std::string profilePic;
  int xpLevel = 0;
  int playerFlag = 0;
  // A number from 1 to 9999 for a computer player.
  std::string playfabId;
};

LobbyPlayer LocalLobbyPlayer();

// The leading run of letters, digits, underscores and hyphens, in any script. It may be empty.
std::string FirstWord(std::string_view name);

// What a toast says of a person who has left a room. The name is written as a toast writes English.
Caption LeftTheRoom(std::string_view name);

}  // namespace orlimar
