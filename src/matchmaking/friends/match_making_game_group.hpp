#pragma once

#include "matchmaking/hosted/hosted_table.hpp"

namespace orlimar {

// A friends' table: the room is named by the host's id and the four digits of the invitation.
class MatchMakingGameGroup : public Singleton<MatchMakingGameGroup, HostedTable> {
 public:
  MatchMakingGameGroup(Node& node, MatchMakingUiManager& screen, WaitingRoomView view);
};

}  // namespace orlimar
