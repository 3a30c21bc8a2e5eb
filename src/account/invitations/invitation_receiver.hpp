#pragma once

#include "engine/component.hpp"
#include "protocol/backend/records.hpp"

namespace orlimar {

class GameInvitationUI;

// Listens for invitations among the push messages, and shows one at a time.
class GameInvitationReceiver : public Singleton<GameInvitationReceiver> {
 public:
  GameInvitationReceiver(Node& node, GameInvitationUI& popUp) : Singleton(node), popUp(popUp) {}

  void OnTokenReceived(const std::string& token);
  // Holds the message until someone is logged in.
  void OnMessageReceived(const backend::TextMap& message) { StartRoutine(ShowOnceLoggedIn(message)); }
  void GetData(const backend::TextMap& message);

  // This device's push token; empty until it is known.
  const std::string& FirebaseToken() const { return pushToken; }

  // While false, invitations are dropped. The lobby sets it when it starts, and matchmaking clears it.
  bool CheckForInvitation = true;

 private:
  void Start() override;
  Routine ShowOnceLoggedIn(backend::TextMap message);

  GameInvitationUI& popUp;
  std::string pushToken;
};

// A countdown that starts over whenever it has run out while logged in.
class PlayfabFriendsPlayReuest : public Singleton<PlayfabFriendsPlayReuest> {
 public:
  static constexpr float kInterval = 20;

  explicit PlayfabFriendsPlayReuest(Node& node) : Singleton(node) {}
  float SecondsLeft() const { return countdown; }

 private:
  void Update() override;

  float countdown = kInterval;
};

}  // namespace orlimar
