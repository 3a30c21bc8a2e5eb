#pragma once

#include "account/session.hpp"
#include "matchmaking/friends/friend_list_view.hpp"
#include "protocol/backend/records.hpp"
#include "protocol/presence.hpp"

namespace orlimar {

// One friend in the list, with the button that invites them to the table.
class FriendInfo : public Component {
 public:
  FriendInfo(Node& node, FriendRowView view);

  void InitializePlayerInfoInUI(const PlayfabFnd& fnd);
  // From the friends' leaderboard, as read at `serverTime`.
  void SetPlayerInfo(const backend::LeaderboardEntry& entry, backend::UnixTime serverTime);
  // A status that this app does not know leaves the light as it is.
  void SetOnlineStatus(StatusType statusType);

 private:
  void OnClick();
  void SendInvitation(backend::UnixTime requestTime);
  Routine StartDelayTime();
  void ShowCoolDown(bool shown);

  FriendRowView view;
  std::string playfabId;
  int totalCoin = 0;
  std::optional<backend::UnixTime> ServerTime;
};

}  // namespace orlimar
