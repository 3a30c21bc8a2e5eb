/*
 * Holds one room's players, properties and master, checks what each player asks for and broadcasts
 * what is accepted. Links are kept by actor number, which Admit gives out and the handlers take.
 * Game events from players go to the plug-in, and its own come back through Announce and Drop.
 * Once the seats are frozen, Refusal turns away all who would join.
 */
#include "server/rooms/room.hpp"

#include <algorithm>

namespace orlimar {
namespace {

// Every joiner is sent all properties in one message.
constexpr std::size_t kMostPropertyBytes = 32 * 1024;

}  // namespace

Room::Room(RoomOptions options, const RoomGame& game, const ServerContext& context, const RoomSettings& settings)
    : context(context),
      game(game),
      state{.name = std::move(options.name),
            .plugin = std::move(options.plugin),
            .maxPlayers = options.maxPlayers,
            .visible = options.visible,
            .open = options.open,
            .properties = std::move(options.properties)},
      lobbyKeys(std::move(options.lobbyKeys)),
      playerTtl(options.playerTtlMs / 1000.0),
      plugin(game, settings, context.loop, context.random, *this) {}

std::optional<std::string> Room::Refusal(const std::string& playerId) const {
  if (!state.open || state.seats) return "the room is closed";
  // A place held for the player who asks does not count against them. With 4 places, 3 players and
  // 1 place held, a stranger meets 3 + 1 and is refused, while its holder meets 3 and gets in.
  // Expired places may still be in the map, so the time is tested here too.
  const auto heldForOthers = std::ranges::count_if(heldPlaces, [&](const auto& held) {
    return held.first != playerId && held.second.until > context.clock.Elapsed();
  });
  if (state.PlayerCount() + heldForOthers >= state.maxPlayers) return "the room is full";
  if (std::ranges::count(state.players, playerId, &RoomPlayer::BackendId) > 0) return "the player is in it already";
  return std::nullopt;
}

bool Room::Matches(const rooms::JoinRandomRoom& search) const {
  // A property counts only if its key is among the lobby keys, so a search cannot match on one
  // that the lobby does not list.
  const auto isListed = [this](const auto& expected) {
    const auto found = state.properties.find(expected.first);
    return found != state.properties.end() && *found == expected && std::ranges::count(lobbyKeys, expected.first) > 0;
  };
  return state.visible && state.maxPlayers == search.maxPlayers && std::ranges::all_of(search.expected, isListed);
}

int Room::Admit(Peer& peer, std::string nickname, rooms::Entry entry) {
  RoomPlayer player{.nickname = std::move(nickname)};
  player.actor = ActorNumberFor(player.BackendId());
  // Leave does not choose a new master when the last player goes, so the next one to come takes
  // the role here.
  if (peers.empty()) state.master = player.actor;
  // Sent before the joiner is in `peers`, so it reaches only the others. The joiner gets
  // JoinedRoom instead, with a state that already includes them.
  Broadcast(rooms::PlayerEntered{player});
  state.Add(player);
  peers[player.actor] = &peer;
  peer.Send(LinkMessage::Text(WriteNotice(rooms::JoinedRoom{entry, player.actor, state})));
  return player.actor;
}

int Room::ActorNumberFor(const std::string& playerId) {
  // Expired places go first, so a number is given back only to a player who returns in time.
  std::erase_if(heldPlaces, [this](const auto& held) { return held.second.until <= context.clock.Elapsed(); });
  const auto held = heldPlaces.extract(playerId);
  return held ? held.mapped().actor : ++lastActor;
}

void Room::Leave(int actor) {
  // Must come before Remove, which takes away the player looked up here. With a playerTtl of 0 the
  // place has expired at once, since `until` must lie after the present.
  heldPlaces[state.Find(actor)->BackendId()] = {actor, context.clock.Elapsed() + playerTtl};
  state.Remove(actor);
  peers.erase(actor);
  if (peers.empty()) return;
  // Chosen before the broadcast, because PlayerLeft also names the master.
  if (state.master == actor) state.master = state.players.front().actor;
  Broadcast(rooms::PlayerLeft{actor, state.master});
  // Comes last, since the plug-in may deal again at once and its events must follow PlayerLeft.
  if (const std::optional<int> seat = state.SeatOf(actor)) plugin.SeatLeft(*seat);
}

void Room::Handle(int actor, const rooms::SetNickname& request) {
  state.Rename(actor, request.nickname);
  Broadcast(rooms::PlayerRenamed{{actor, request.nickname}}, actor);
}

void Room::Handle(int actor, const rooms::ChangeRoom& request) {
  if (actor != state.master) return;
  // Tried on a copy, so a change that makes the properties too big leaves the room untouched.
  RoomState changed = state;
  request.ApplyTo(changed);
  if (wire::Encode(changed.properties).size() > kMostPropertyBytes) return;
  state = std::move(changed);
  Broadcast(request, actor);
}

void Room::Handle(int actor, const rooms::RequestMaster& request) {
  // Settles a race: if players 2 and 3 both ask while 1 is master, the first request makes 2 the
  // master, and the other still expects 1 and is ignored.
  if (request.expectedMaster != state.master || actor == state.master) return;
  state.master = actor;
  Broadcast(rooms::MasterSwitched{actor});
}

void Room::Handle(int actor, const rooms::CloseConnection& request) {
  if (actor == state.master && peers.contains(request.actor)) peers.at(request.actor)->Close();
}

void Room::Handle(int actor, const rooms::SendCall& request) {
  const CallRoute route = RouteOf(request.call);
  if (!IsSound(request.call) || !MayCall(actor, route)) return;
  // Frozen before the call is passed on, so the others learn the seats first.
  if (route.freezesSeats) FreezeSeats();
  const rooms::Notice called = rooms::Called{actor, request.call};
  if (route.target != calls::Target::kMaster) {
    Broadcast(called, actor);
  } else if (actor != state.master) {
    peers.at(state.master)->Send(LinkMessage::Text(WriteNotice(called)));
  }
}

bool Room::MayCall(int actor, const CallRoute& route) const {
  const bool isMaster = actor == state.master;
  // Both checks read claimedId without testing it, so they may run only where an id is claimed.
  const auto claimsOwnId = [&] { return *route.claimedId == state.Find(actor)->BackendId(); };
  const auto claimsMadeUpId = [&] { return !context.players.IsPlayer(*route.claimedId); };
  switch (route.sender) {
    case calls::Sender::kMaster:
      return isMaster;
    case calls::Sender::kAnyone:
      return !route.claimedId || claimsOwnId() || (isMaster && claimsMadeUpId());
    case calls::Sender::kSeatOwner:
      if (state.SeatOf(actor) == route.seat) return !route.claimedId || claimsOwnId();
      // The master speaks for seats without a person, and may then claim only an id that belongs
      // to no player.
      return isMaster && state.seats && !state.IsPersonAt(route.seat) && (!route.claimedId || claimsMadeUpId());
  }
  return false;
}

void Room::Handle(int actor, const rooms::RaiseEvent& request) {
  // Events outside the game's codes go to everyone, the sender included, and do not touch the
  // plug-in.
  if (!IsGameEventCode(request.event.code)) return Broadcast(rooms::EventRaised{request.event});
  const std::optional<GameEvent> event = ReadGameEvent(request.event, game);
  if (!event) return;
  // Players may send only these three game events, the first two for their own seat and the last
  // as master. Others, such as dealt cards, are dropped here.
  if (const auto* hand = std::get_if<events::HandReady>(&*event)) {
    if (state.SeatOf(actor) == hand->seat) plugin.TakeHand(*hand);
  } else if (const auto* finished = std::get_if<events::ReplayFinished>(&*event)) {
    if (state.SeatOf(actor) == finished->seat) plugin.TakeReplayFinished(finished->seat);
  } else if (std::holds_alternative<events::StartGame>(*event) && actor == state.master) {
    // Drop reads the seats without testing them, so they must be set before the game starts.
    FreezeSeats();
    plugin.Start();
  }
}

void Room::FreezeSeats() {
  if (state.seats) return;
  state.seats = state.SeatOrder();
  Broadcast(rooms::Seated{*state.seats});
}

void Room::Announce(const GameEvent& event) { Broadcast(rooms::EventRaised{ToRoomEvent(event)}); }

// The seat must have a person in it; the plug-in asks IsPersonAt first.
void Room::Drop(int seat) { peers.at((*state.seats)[seat].player->actor)->Close(); }

void Room::Broadcast(const rooms::Notice& notice, int except) const {
  const LinkMessage message = LinkMessage::Text(WriteNotice(notice));
  for (const auto& [actor, peer] : peers) {
    if (actor != except) peer->Send(message);
  }
}

}  // namespace orlimar
