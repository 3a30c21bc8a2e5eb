/*
 * Keeps a socket to the presence server, reports the player's status over it and merges the
 * answers into a sorted list of friends. Connect or WatchFriends sets the player and the friend
 * ids, and OnConnected announces them once the socket opens. Each outgoing message carries the
 * user id, a status and the whole list of ids, so a changed list reaches the server by sending the
 * status again. Incoming text goes through OnDataReceived, which updates `friends` and then tells
 * the listeners.
 */
#include "services/presence/online_status_manager.hpp"

#include <algorithm>
#include <cctype>

#include "base/log.hpp"
#include "net/address.hpp"
#include "platform/backend/web_socket_manager.hpp"
#include "platform/device/app_settings.hpp"
#include "protocol/codec.hpp"

namespace orlimar {
namespace {

// Works byte by byte: "a b" becomes "a%20b", and a UTF-8 letter of two bytes becomes two escapes.
// The test for values below 0x80 keeps the locale from passing other bytes as letters.
std::string UrlEncoded(std::string_view text) {
  constexpr std::string_view kSafeMarks = "-._~";
  std::string encoded;
  for (const unsigned char c : text) {
    const bool safe = (c < 0x80 && std::isalnum(c)) || kSafeMarks.find(static_cast<char>(c)) != kSafeMarks.npos;
    safe ? encoded += static_cast<char>(c) : encoded += fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

OnlineStatusManager::OnlineStatusManager(Node& node) : Singleton(node) {
  auto& socket = Use<WebSocketManager>();
  socket.OnDataReceived.Connect(*this, [this](const std::string& text) { OnDataReceived(text); });
  socket.OnErrorMessage.Connect(*this, [](const std::string& message) { LogDebug("error : {}", message); });
  socket.OnDisconnected.Connect(*this, [] { LogDebug("Server Disconnected "); });
}

void OnlineStatusManager::Connect(const std::string& userID, std::vector<std::string> friendsID) {
  UserId = userID;
  m_FriendsId = std::move(friendsID);
  friends.clear();
  for (const std::string& id : m_FriendsId) friends.push_back({.friendId = id});
  // UserId and m_FriendsId must be set by now, as OnConnected sends both.
  Use<WebSocketManager>().ConnectServer(ServerUrl() + "?userId=" + UrlEncoded(UserId),
                                        Guard([this] { OnConnected(); }));
}

void OnlineStatusManager::WatchFriends(const std::string& userID, std::vector<std::string> friendsID) {
  // The socket's address contains the user id, so another player needs a new socket.
  if (!IsConnected() || userID != UserId) return Connect(userID, std::move(friendsID));
  m_FriendsId = std::move(friendsID);
  // Friends that stay keep their known status. With A and B known and a new list of B and C, A
  // goes, B is left as it is and C is added.
  std::erase_if(friends,
                [this](const FriendData& known) { return std::ranges::count(m_FriendsId, known.friendId) == 0; });
  for (const std::string& id : m_FriendsId) {
    if (std::ranges::count(friends, id, &FriendData::friendId) == 0) friends.push_back({.friendId = id});
  }
  Send(ownStatus);
}

bool OnlineStatusManager::IsConnected() const { return Use<WebSocketManager>().IsConnected(); }

void OnlineStatusManager::UpdateStatus(StatusType statusType) {
  // Stored before sending, so that OnConnected can repeat it if the socket is closed now.
  ownStatus = statusType;
  Send(statusType);
}

void OnlineStatusManager::UpdateStatus(int status) {
  LogDebug("Update Status In Server");
  UpdateStatus(static_cast<StatusType>(status));
}

std::string OnlineStatusManager::ServerUrl() const {
  const std::string& own = Use<AppSettings>().presenceAddress;
  return own.empty() ? JoinAddress(Use<BackendClient>().ServerAddress(), kPresencePath) : own;
}

void OnlineStatusManager::OnConnected() {
  LogDebug("Server Connected");
  Send(StatusType::JOIN);
  // A screen that started while there was no link has said where the player is, and the server has yet to hear it.
  if (ownStatus != StatusType::JOIN) Send(ownStatus);
}

void OnlineStatusManager::Send(StatusType statusType) {
  Use<WebSocketManager>().DataSent(wire::Encode(StatusData{UserId, statusType, m_FriendsId}));
}

void OnlineStatusManager::OnDataReceived(const std::string& text) {
  LogDebug("DATA RECEIVED FROM SERVER");
  const auto message = wire::Decode<FriendStatusData>(text, wire::Reading::kLenient);
  // The list stays as it was, and no listener is called.
  if (!message) return LogWarning("Skipped a presence message that cannot be read");
  // A message may name just some friends: the others keep their status, and ids that are not in
  // `friends` are ignored.
  for (const FriendData& news : message->friends) {
    for (FriendData& known : friends) {
      if (known.friendId == news.friendId) known.statusType = static_cast<StatusType>(news.status);
    }
  }
  // Stable, so friends of equal status don't change places from one message to the next.
  std::ranges::stable_sort(friends, std::greater(), &FriendData::statusType);
  // A copy, as a listener may connect again.
  OnFriendsUpdate.Raise(std::vector(friends));
}

}  // namespace orlimar
