#pragma once

#include <string>

#include "account/invitations/invitation.hpp"

// The ways into the matchmaking scene besides a random match. Each sets the session's match mode, then asks for the
// scene.
namespace orlimar {

// The session's MyGroupID and FourDigitRandomNumber name the room.
void EnterFriendsTable(TableChoice table);
void CreatePrivateTable(TableChoice table);
void JoinPrivateTable(const std::string& code);

}  // namespace orlimar
