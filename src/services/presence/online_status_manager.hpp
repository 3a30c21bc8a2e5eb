#pragma once

#include "base/signal.hpp"
#include "engine/component.hpp"
#include "protocol/presence.hpp"

namespace orlimar {

// Where the player's friends are, and where the player is. It never reconnects by itself.
class OnlineStatusManager : public Singleton<OnlineStatusManager> {
 public:
  explicit OnlineStatusManager(Node& node);

  // Replaces the socket. Every friend is OFFLINE until the server says otherwise.
  void Connect(const std::string& userID, std::vector<std::string> friendsID);
  // The same, but a socket that is open for this player stays. It is opened without friends too: whoever has added the
  // player as a friend watches them, though the player has not added them back.
  void WatchFriends(const std::string& userID, std::vector<std::string> friendsID);
  bool IsConnected() const;

  // Sent at once if the socket is open, and in any case again whenever it opens.
  void UpdateStatus(StatusType statusType);
  void UpdateStatus(int status);

  // By status, highest first.
  const std::vector<FriendData>& Friends() const { return friends; }

  // After every message from the server.
  Signal<const std::vector<FriendData>&> OnFriendsUpdate;

 private:
  std::string ServerUrl() const;
  void OnConnected();
  // Lost unless the socket is open.
  void Send(StatusType statusType);
  void OnDataReceived(const std::string& text);

  std::string UserId;
  // What the screens said last.
  StatusType ownStatus = StatusType::JOIN;
  std::vector<std::string> m_FriendsId;
  std::vector<FriendData> friends;
};

}  // namespace orlimar
