#pragma once

#include "lobby/hub/friends/friend_row.hpp"

namespace orlimar {

// A friend's row that needs no presence connection. It reads the long form of the avatar code,
// "avatar|year|month|day|hour|minute|activity", and removes itself for a profile that has another.
class FriendsMockScript : public FriendRow {
 public:
  FriendsMockScript(Node& parent, std::string name);

  void SetPlayerInfo(const backend::Profile& profile);
  // Logged in within 90 seconds of ServerTime. Otherwise the row says how long ago.
  bool IsOnline(const backend::Profile& profile);
  // The activity's number, as text.
  void SetCurrentOnlineState(std::string_view text);
  void AutoDestroy() { Destroy(); }

  backend::UnixTime ServerTime = 0;
  Color onlineColor;
  Color offlineColor;
};

}  // namespace orlimar
