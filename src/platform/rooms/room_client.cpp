/*
 * Keeps a local copy of the room this player is in and talks to the server over `link`. Each
 * notice goes by its type to a Handle overload; the Apply overloads change the room and raise
 * signals, for the player's own calls and changes too. Connecting comes first: until the server
 * has confirmed it, lobby, room and leave requests are dropped silently. Things meant for the
 * table wait in `held` until StartTable, and a room can vanish inside any signal, since listeners
 * may leave it.
 */
#include "platform/rooms/room_client.hpp"

#include "base/log.hpp"

namespace orlimar {

using rooms::Entry;

RoomClient::RoomClient(Connector& connector, const Clock& clock, std::function<RoomEndpoint()> home)
    : link(connector, clock), home(std::move(home)) {
  // An open link is not yet a connection: `isConnected` turns true only when the server answers
  // this message.
  link.opened.Connect(*this, [this] { link.Send(rooms::Connect{nickname, gameVersion}); });
  link.lost.Connect(*this, [this] { End(DisconnectCause::kOther); });
  link.received.Connect(
      *this, [this](const rooms::Notice& notice) { std::visit([this](const auto& typed) { Handle(typed); }, notice); });
}

void RoomClient::SetNickname(std::string text) {
  nickname = std::move(text);
  if (room) room->Rename(localActor, nickname);
  link.Send(rooms::SetNickname{nickname});
}

void RoomClient::Connect() {
  // The link exists while it is still being opened too, so a repeated call changes nothing.
  if (link.Exists()) return;
  RoomEndpoint endpoint = home();
  // Replaces the server alone; the rest of the endpoint stays as `home` gave it.
  if (!serverAddress.empty()) endpoint.server = serverAddress;
  link.Open(std::move(endpoint));
}

void RoomClient::Disconnect() {
  if (!link.Exists()) return;
  link.Close();
  End(DisconnectCause::kOwnRequest);
}

void RoomClient::End(DisconnectCause cause) {
  isConnected = false;
  lobby = Lobby::kOut;
  unansweredLeaves = 0;
  ForgetRoom();
  // Everyone who waits for a token gets an answer. `isConnected` is already false, so a callback
  // that asks again is refused at once and does not join a new list.
  for (const TokenCallback& done : std::exchange(tokenRequests, {})) done(std::nullopt);
  disconnected.Raise(cause);
}

void RoomClient::JoinLobby() {
  if (!isConnected) return;
  lobby = Lobby::kJoining;
  link.Send(rooms::JoinLobby());
}

void RoomClient::CreateRoom(RoomOptions options) {
  if (!options.name.empty()) link.backgroundKeepAlive.reset();
  Ask(rooms::CreateRoom{std::move(options)});
}

void RoomClient::JoinRandomRoom(int gameId, int maxPlayers) {
  Ask(rooms::JoinRandomRoom{{{kGameIdProperty, gameId}}, maxPlayers});
}

void RoomClient::JoinRoom(std::string name) {
  link.backgroundKeepAlive.reset();
  Ask(rooms::JoinRoom{std::move(name)});
}

void RoomClient::LeaveRoom() {
  if (!isConnected) return;
  ForgetRoom();
  // The room is forgotten before the server confirms. Until LeftRoom brings the count back to 0,
  // notices of joined rooms and failed entries are ignored, as they may answer requests from
  // before the leave. For example, after a join and a quick leave, the late JoinedRoom finds the
  // count at 1 and does not put the player back.
  ++unansweredLeaves;
  link.Send(rooms::LeaveRoom());
}

void RoomClient::ForgetRoom() {
  room.reset();
  localActor = 0;
  tableStarted = false;
  held.clear();
}

void RoomClient::RequestVoiceToken(VoiceGrant grant, TokenCallback done) {
  if (!isConnected) return done(std::nullopt);
  // Answers carry no mark of their request here, so they are matched by order: the first asked is
  // the first answered.
  tokenRequests.push_back(std::move(done));
  link.Send(rooms::AskVoiceToken{std::move(grant)});
}

void RoomClient::Ask(const rooms::Request& request) {
  if (isConnected) link.Send(request);
}

void RoomClient::Change(const rooms::ChangeRoom& change) {
  if (!IsMaster()) return;
  link.Send(change);
  // The master's own copy changes at once, without waiting for the server.
  Apply(change);
}

void RoomClient::CloseConnection(int actor) {
  if (IsMaster()) link.Send(rooms::CloseConnection{actor});
}

void RoomClient::RequestMaster() {
  if (room) link.Send(rooms::RequestMaster{room->master});
}

void RoomClient::Send(RoomCall call) {
  if (!room) return;
  DropOversizedPicture(call);
  const CallRoute route = RouteOf(call);
  if (!IsSound(call)) return LogWarning("Not sending {}: an argument is out of range", route.name);
  if (route.sender == calls::Sender::kMaster && !IsMaster()) return;

  // A call for the master, made by the master, never goes to the server. Other calls are sent, and
  // only those for all are also applied here, with this player as the sender.
  const bool toSelfAlone = route.target == calls::Target::kMaster && IsMaster();
  if (!toSelfAlone) link.Send(rooms::SendCall{call});
  // The master hears its own load call before the server's word on the seats, which then replaces this.
  if (route.freezesSeats && !room->seats) room->seats = room->SeatOrder();
  if (toSelfAlone || route.target == calls::Target::kAll) Apply(rooms::Called{localActor, std::move(call)});
}

void RoomClient::Raise(const GameEvent& event) {
  if (room) link.Send(rooms::RaiseEvent{ToRoomEvent(event)});
}

void RoomClient::StartTable() {
  tableStarted = InRoom();
  while (!held.empty()) {
    const std::function<void()> raise = std::move(held.front());
    // Taken off the queue before it runs, because a listener may leave the room, and ForgetRoom
    // then empties `held` during this loop.
    held.pop_front();
    raise();
  }
}

void RoomClient::WhenTableStarted(std::function<void()> raise) {
  // Outside a room it is dropped. Inside one it runs now or waits for StartTable.
  if (room) tableStarted ? raise() : held.push_back(std::move(raise));
}

void RoomClient::Handle(const rooms::Connected&) {
  isConnected = true;
  connected.Raise();
}

void RoomClient::Handle(const rooms::JoinedLobby&) {
  // A late answer is ignored once the lobby is no longer awaited, such as after entering a room.
  if (lobby != Lobby::kJoining) return;
  lobby = Lobby::kIn;
  joinedLobby.Raise();
}

void RoomClient::Handle(const rooms::JoinedRoom& notice) {
  // The room must also be of a known plugin and list this player. Apply for events relies on the
  // first, as it dereferences GameOfPlugin without a check.
  if (unansweredLeaves > 0 || !GameOfPlugin(notice.room.plugin) || !notice.room.Find(notice.actor)) return;
  room = notice.room;
  localActor = notice.actor;
  lobby = Lobby::kOut;
  if (notice.entry == Entry::kCreate) createdRoom.Raise();
  // Asked again, because a listener of `createdRoom` may have left the room.
  if (room) joinedRoom.Raise();
}

void RoomClient::Handle(const rooms::EntryFailed& notice) {
  // In a room, this answers a repeat of the request that led there.
  if (unansweredLeaves > 0 || room) return;
  if (notice.entry == Entry::kCreate) createRoomFailed.Raise(notice.reason);
  if (notice.entry == Entry::kJoinRandom) joinRandomFailed.Raise(notice.reason);
  if (notice.entry == Entry::kJoin) joinRoomFailed.Raise(notice.reason);
}

void RoomClient::Handle(const rooms::LeftRoom&) { --unansweredLeaves; }

void RoomClient::Handle(const rooms::VoiceToken& notice) {
  if (tokenRequests.empty()) return;
  const TokenCallback done = std::move(tokenRequests.front());
  // Removed before the callback runs, so that it may request another token.
  tokenRequests.pop_front();
  done(notice.token);
}

void RoomClient::Apply(const rooms::PlayerEntered& notice) {
  room->Add(notice.player);
  playerEntered.Raise(notice.player);
}

void RoomClient::Apply(const rooms::PlayerRenamed& notice) {
  room->Rename(notice.player.actor, notice.player.nickname);
}

// Any listener may leave the room, so nothing that is raised points into it.
void RoomClient::Apply(const rooms::PlayerLeft& notice) {
  if (!room->Find(notice.actor)) return;
  // A copy, since the player is removed from the room below but is still needed for the signals.
  // The seat is looked up before the removal too.
  const RoomPlayer player = *room->Find(notice.actor);
  const std::optional<int> seat = room->SeatOf(player.actor);
  // The exchange returns the former master. If player 3 was master and leaves with 5 as successor,
  // `wasMaster` is true and the room already names 5 when listeners hear of it.
  const bool wasMaster = std::exchange(room->master, notice.master) == player.actor;
  room->Remove(player.actor);

  playerLeft.Raise(player, wasMaster);
  if (seat) WhenTableStarted([this, seat, player] { seatLeft.Raise(*seat, player); });
  if (wasMaster) AnnounceMaster();
}

void RoomClient::Apply(const rooms::MasterSwitched& notice) {
  room->master = notice.master;
  AnnounceMaster();
}

void RoomClient::AnnounceMaster() {
  // After PlayerLeft the room may be gone already, so it is checked again. Nothing is raised if
  // the master is not among the players.
  if (const RoomPlayer* master = room ? room->Find(room->master) : nullptr) masterSwitched.Raise(RoomPlayer(*master));
}

void RoomClient::Apply(const rooms::ChangeRoom& notice) {
  notice.ApplyTo(*room);
  if (!notice.properties.empty()) propertiesChanged.Raise(notice.properties);
}

void RoomClient::Apply(const rooms::Seated& notice) { room->seats = notice.seats; }

void RoomClient::Apply(const rooms::Called& notice) {
  const RoomPlayer* sender = room->Find(notice.sender);
  if (!sender || !IsSound(notice.call)) return;
  // Call and sender are captured by value, as this may wait in `held` long after the notice is
  // gone.
  const auto raise = [this, call = notice.call, sender = *sender] { called.Raise(call, sender); };
  RouteOf(notice.call).scene == calls::Scene::kTable ? WhenTableStarted(raise) : raise();
}

void RoomClient::Apply(const rooms::EventRaised& notice) {
  std::optional<GameEvent> typed = ReadGameEvent(notice.event, *GameOfPlugin(room->plugin));
  // A game event code with unreadable contents is dropped. Other codes go on, but reach
  // `eventReceived` alone.
  if (!typed && IsGameEventCode(notice.event.code))
    return LogWarning("Dropped a malformed event {}", notice.event.code);
  WhenTableStarted([this, event = notice.event, typed = std::move(typed)] {
    eventReceived.Raise(event);
    if (typed) gameEvent.Raise(*typed);
  });
}

}  // namespace orlimar
