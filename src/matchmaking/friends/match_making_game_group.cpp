/*
 * Describes a friends' table from the shared session and hands it to HostedTable, which runs the
 * room. The session's ids and digits must be set before construction, when they are read.
 */
#include "matchmaking/friends/match_making_game_group.hpp"

#include "account/session.hpp"

namespace orlimar {
namespace {

// The host is whoever's own id equals the group's. Group AB12 with digits 3456 gives the room
// AB123456, and guests must arrive at the same name.
TableDescription FriendsTable(const PlayfabConstants& session) {
  return {.multiplayerGameType = kFriendsInvite,
          .roomName = session.MyGroupID + session.FourDigitRandomNumber,
          .isHost = session.MyGroupID == session.MyPlayfabID,
          .profileCall =
              [](const LobbyPlayer& player) { return RoomCall(ProfileCall<calls::LobbyProfileSyncFriends>(player)); },
          .loadCall = calls::LoadGameScene(),
          .botsShownSeconds = 2};
}

}  // namespace

MatchMakingGameGroup::MatchMakingGameGroup(Node& node, MatchMakingUiManager& screen, WaitingRoomView view)
    : Singleton(node, screen, view, FriendsTable(*PlayfabConstants::Instance())) {
  ListenFor<calls::LobbyProfileSyncFriends, calls::LoadGameScene>();
  SetGameInfoText(*config, Cost());
  // The flag lives in the session and outlasts this object, so each new table turns it on again.
  PlayfabConstants::Instance()->IsAllowedToSendInvitation = true;
  // A departure does not turn them on again.
  membersChanged.Connect(*this, [this] {
    if (roster.IsFull()) PlayfabConstants::Instance()->IsAllowedToSendInvitation = false;
  });
}

}  // namespace orlimar
