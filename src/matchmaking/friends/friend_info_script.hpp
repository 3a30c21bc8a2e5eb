#pragma once

#include <map>

#include "matchmaking/friends/friend_info.hpp"
#include "matchmaking/hosted/hosted_table.hpp"

namespace orlimar {

// Whom the list shows, in order: those who are free, then those who are offline. Whoever is busy or among `members`
// is left out.
std::vector<std::string> FriendsToInvite(const std::vector<FriendData>& friends,
                                         const std::vector<std::string>& members);

// The friends who can be invited to the table.
class FriendInfoScript : public Component {
 public:
  FriendInfoScript(Node& node, FriendListView view, HostedTable& table);

  void InitializeFriendList();
  void UpdateFriendList(const std::vector<FriendData>& friends);
  // Reads the friends' names, pictures and coins from the backend again.
  void UpdateOnlineFriendInfo();

 private:
  void Start() override { InitializeFriendList(); }
  void ShowBoard(const backend::Leaderboard& board, backend::UnixTime serverTime);
  // Made if need be. A row outlasts a rebuild, and with it its cool-down.
  FriendInfo& RowOf(const std::string& id);
  void ShowOnly(const std::vector<std::string>& ids);

  FriendListView view;
  HostedTable& table;
  std::map<std::string, Handle<FriendInfo>> rows;
};

}  // namespace orlimar
