#pragma once

#include <deque>

#include "platform/rooms/room_link.hpp"

namespace orlimar {

enum class DisconnectCause { kOwnRequest, kOther };

// The app's one connection to the room server; it outlives scenes. All of it belongs to the main loop.
//
//   rooms.joinedRoom.Connect(*this, [this] { rooms.Send(calls::LobbyProfileSync{profile}); });
//   rooms.On<calls::ShowEmojiSync>(*this, [this](const auto& call) { ShowEmoji(call.seat, call.emojiIndex); });
//   rooms.On<events::CardsDealt>(*this, [this](const auto& deal) { seats[deal.seat]->Take(deal.cards); });
//   rooms.StartTable();
//   rooms.Raise(events::HandReady{.seat = *rooms.LocalSeat(), .cards = hand});
//
// Requests may follow each other without waiting for answers. One made while not connected, or one that needs a room
// while in none, does nothing. Calls and events that are malformed or out of range never reach a listener.
class RoomClient : public Tracked {
 public:
  // `home` is asked at every Connect for the app's own server and the current session.
  RoomClient(Connector& connector, const Clock& clock, std::function<RoomEndpoint()> home);

  // The app calls these two.
  void Update() { link.Update(); }
  void SetInBackground(bool inBackground) { link.SetInBackground(inBackground); }

  // For the next Connect. Empty is the app's own server.
  void SetServerAddress(std::string address) { serverAddress = std::move(address); }
  void SetGameVersion(std::string version) { gameVersion = std::move(version); }
  // A word, a space and the player's own backend id; the server takes no other. It may change in a room.
  void SetNickname(std::string text);
  const std::string& Nickname() const { return nickname; }
  // In the background the connection stays up for this long, and then for the silence that the server allows. With no
  // limit it stays up for good, which is how it starts and what entering a room by name puts back.
  void KeepAliveInBackground(double seconds) { link.backgroundKeepAlive = seconds; }

  // Answered by `connected` or `disconnected`. Does nothing while connected or connecting.
  void Connect();
  // Raises `disconnected` at once, if there was anything to end.
  void Disconnect();
  bool IsConnected() const { return isConnected; }
  const RoomEndpoint& Endpoint() const { return link.Endpoint(); }
  Signal<> connected;
  Signal<DisconnectCause> disconnected;

  // Entering a room leaves the lobby.
  void JoinLobby();
  void LeaveLobby() { lobby = Lobby::kOut; }
  bool InLobby() const { return lobby == Lobby::kIn; }
  Signal<> joinedLobby;

  void CreateRoom(RoomOptions options);
  void JoinRandomRoom(int gameId, int maxPlayers);
  void JoinRoom(std::string name);
  // Takes effect at once, and also calls off a create or join that has not been answered. Safe in any state.
  void LeaveRoom();
  // For the creator, just before `joinedRoom`.
  Signal<> createdRoom;
  Signal<> joinedRoom;
  // The reasons are meant for the log.
  Signal<const std::string&> createRoomFailed;
  Signal<const std::string&> joinRandomFailed;
  Signal<const std::string&> joinRoomFailed;

  bool InRoom() const { return room.has_value(); }
  // Null outside a room. Do not keep it.
  const RoomState* CurrentRoom() const { return room ? &*room : nullptr; }
  int PlayerCount() const { return room ? room->PlayerCount() : 0; }
  int LocalActor() const { return localActor; }
  bool IsMaster() const { return room && room->master == localActor; }
  Signal<const RoomPlayer&> playerEntered;
  // With whether that was the master. If so, the role has moved on already, and `masterSwitched` follows.
  Signal<const RoomPlayer&, bool> playerLeft;
  Signal<const RoomPlayer&> masterSwitched;
  Signal<const RoomProperties&> propertiesChanged;

  // These four are the master's, and do nothing for anybody else. Changes show in CurrentRoom at once.
  void SetProperties(RoomProperties changes) { Change({.properties = std::move(changes)}); }
  void SetOpen(bool open) { Change({.open = open}); }
  void SetVisible(bool visible) { Change({.visible = visible}); }
  void CloseConnection(int actor);
  // Of several who ask at once, one gets the role; everybody hears one `masterSwitched`.
  void RequestMaster();

  // Who gets a call, and who may send it, is declared with it in protocol/rooms/calls.hpp.
  void Send(RoomCall call);
  // It comes back to the sender too, if the server accepts it.
  void Raise(const GameEvent& event);

  // Listens for one kind of call or event while `subscriber` lives. The listener takes nothing, the message, or a call
  // and its sender.
  template <typename Message, typename Listener>
  void On(const Tracked& subscriber, Listener listener);

  // Clients load at different speeds, so table calls, all events and `seatLeft` are kept back until this is called,
  // and are then raised in order before it returns. Listen first. The seats are CurrentRoom()->seats, which is set by
  // the time that a load call is heard.
  void StartTable();
  std::optional<int> LocalSeat() const { return room ? room->SeatOf(localActor) : std::nullopt; }
  // A seated player has gone, and the server plays that seat from now on.
  Signal<int, const RoomPlayer&> seatLeft;
  // Every event as it travelled, those of unknown codes too, ahead of the listeners for its kind.
  Signal<const RoomEvent&> eventReceived;

  // The server signs voice tokens for the members of a room. The answer is empty if it refuses or the link is down.
  using TokenCallback = std::function<void(const std::optional<std::string>& token)>;
  void RequestVoiceToken(VoiceGrant grant, TokenCallback done);

 private:
  enum class Lobby { kOut, kJoining, kIn };

  void Handle(const rooms::Connected& notice);
  void Handle(const rooms::JoinedLobby& notice);
  void Handle(const rooms::JoinedRoom& notice);
  void Handle(const rooms::EntryFailed& notice);
  void Handle(const rooms::LeftRoom& notice);
  void Handle(const rooms::VoiceToken& notice);
  // All other notices are about the current room.
  void Handle(const auto& notice) {
    if (room) Apply(notice);
  }
  void Apply(const rooms::PlayerEntered& notice);
  void Apply(const rooms::PlayerRenamed& notice);
  void Apply(const rooms::PlayerLeft& notice);
  void Apply(const rooms::MasterSwitched& notice);
  void Apply(const rooms::ChangeRoom& notice);
  void Apply(const rooms::Seated& notice);
  void Apply(const rooms::Called& notice);
  void Apply(const rooms::EventRaised& notice);

  void Ask(const rooms::Request& request);
  void Change(const rooms::ChangeRoom& change);
  void AnnounceMaster();
  void WhenTableStarted(std::function<void()> raise);
  void ForgetRoom();
  void End(DisconnectCause cause);

  RoomLink link;
  std::function<RoomEndpoint()> home;
  std::string serverAddress;
  std::string gameVersion;
  std::string nickname;
  bool isConnected = false;
  Lobby lobby = Lobby::kOut;
  // Until the server has answered every LeaveRoom, what it says about rooms is out of date.
  int unansweredLeaves = 0;
  std::deque<TokenCallback> tokenRequests;

  std::optional<RoomState> room;
  int localActor = 0;
  bool tableStarted = false;
  std::deque<std::function<void()>> held;
  Signal<const RoomCall&, const RoomPlayer&> called;
  Signal<const GameEvent&> gameEvent;
};

template <typename Listener, typename Message, typename... Sender>
void CallWithWhatItTakes(Listener& listener, const Message& message, const Sender&... sender) {
  if constexpr (std::invocable<Listener&, const Message&, const Sender&...>) {
    listener(message, sender...);
  } else if constexpr (std::invocable<Listener&, const Message&>) {
    listener(message);
  } else {
    listener();
  }
}

template <typename Message, typename Listener>
void RoomClient::On(const Tracked& subscriber, Listener listener) {
  auto pick = [listener = std::move(listener)](const auto& any, const auto&... sender) mutable {
    if (const Message* message = std::get_if<Message>(&any)) CallWithWhatItTakes(listener, *message, sender...);
  };
  if constexpr (requires { Message::kCode; }) {
    gameEvent.Connect(subscriber, std::move(pick));
  } else {
    called.Connect(subscriber, std::move(pick));
  }
}

}  // namespace orlimar
