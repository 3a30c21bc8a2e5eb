/*
 * Turns one client's requests into room entries, exits and answers. Receive screens a request,
 * settles any random search still held, then dispatches by type; entry requests end in Enter or in
 * Refuse. A random search that finds nothing is parked with a timer and tried once more when the
 * timer fires or a further request comes in. The room pointer borrows from the directory, so a
 * player goes out through LeaveRoom, which clears it before the directory may destroy the room.
 */
#include "server/rooms/room_connection.hpp"

#include <limits>

#include "base/log.hpp"

namespace orlimar {
namespace {

using rooms::Entry;

constexpr std::size_t kLongestNickname = 256;
constexpr char kInARoom[] = "the player is in a room";

}  // namespace

RoomConnection::RoomConnection(const Surroundings& around, Peer& peer, std::string playerId)
    : around(around), peer(peer), playerId(std::move(playerId)), lastHeard(Now()) {
  WatchSilence();
}

void RoomConnection::Receive(const rooms::Request& request) {
  // An empty nickname means that Connect has not yet succeeded, and until then even a heartbeat
  // closes the link.
  if (nickname.empty() && !std::holds_alternative<rooms::Connect>(request)) return peer.Close();
  lastHeard = Now();
  // Answers keep the order of the requests. A heartbeat has no answer, and leaving calls the search off.
  if (!std::holds_alternative<rooms::Heartbeat>(request) && !std::holds_alternative<rooms::LeaveRoom>(request)) {
    FinishHeldSearch();
  }
  std::visit([this](const auto& typed) { Handle(typed); }, request);
}

void RoomConnection::LeaveRoom() {
  // Clearing the pointer first makes a second call do nothing. The player must be out before
  // RemoveIfEmpty counts who remains, and `left` may dangle after that.
  if (Room* left = std::exchange(room, nullptr)) {
    left->Leave(actor);
    around.directory.RemoveIfEmpty(*left);
  }
}

void RoomConnection::Handle(const rooms::Connect& request) {
  // A repeated Connect gets no answer and changes nothing; a later change of nickname goes through
  // SetNickname.
  if (!nickname.empty()) return;
  if (!IsOwnNickname(request.nickname)) return peer.Close();
  nickname = request.nickname;
  LogDebug("Player {} connected to the rooms with version {:?}", playerId, request.version);
  Send(rooms::Connected());
}

// Ends an excuse early. Receive has just set lastHeard, so the silence is counted from this
// moment. Other requests leave the excuse standing.
void RoomConnection::Handle(const rooms::Heartbeat&) { excusedUntil = 0; }

void RoomConnection::Handle(const rooms::Away& request) {
  // Without a stated limit the excuse is infinite and lasts until a heartbeat or another Away
  // replaces it.
  excusedUntil = Now() + request.keepAliveSeconds.value_or(std::numeric_limits<double>::infinity());
}

void RoomConnection::Handle(const rooms::SetNickname& request) {
  if (!IsOwnNickname(request.nickname)) return;
  nickname = request.nickname;
  if (room) room->Handle(actor, request);
}

void RoomConnection::Handle(const rooms::JoinLobby&) { Send(rooms::JoinedLobby()); }

void RoomConnection::Handle(const rooms::CreateRoom& request) {
  if (room) return Refuse(Entry::kCreate, kInARoom);
  if (const auto refusal = around.directory.Refusal(request.options)) return Refuse(Entry::kCreate, *refusal);
  // Requests are handled one at a time, so of searches that end together the first makes the room and the rest find it.
  if (const auto search = rooms::SearchEndedBy(request)) {
    Room* found = around.directory.Search(*search, playerId);
    // A found room with a different plug-in is passed over, and a new room is made after all.
    if (found && found->State().plugin == request.options.plugin) return Enter(*found, Entry::kJoinRandom);
  }
  Enter(around.directory.Create(request.options), Entry::kCreate);
}

void RoomConnection::Handle(const rooms::JoinRandomRoom& request) {
  if (room) return Refuse(Entry::kJoinRandom, kInARoom);
  if (Room* found = around.directory.Search(request, playerId)) return Enter(*found, Entry::kJoinRandom);
  // Receive has already settled any earlier search, so none is overwritten here. If that put the
  // player in a room, the check above refuses this one.
  heldSearch = request;
  searchTimer = around.context.loop.After(around.settings.searchHold, [this] { FinishHeldSearch(); });
}

// Looks once more, so that a room made meanwhile is found.
void RoomConnection::FinishHeldSearch() {
  // Taking the search out lets it be answered once: whichever of the timer and the next request
  // comes second finds nothing and returns.
  const std::optional<rooms::JoinRandomRoom> search = std::exchange(heldSearch, std::nullopt);
  if (!search) return;
  Room* found = around.directory.Search(*search, playerId);
  found ? Enter(*found, Entry::kJoinRandom) : Refuse(Entry::kJoinRandom, "no room matches");
}

void RoomConnection::Handle(const rooms::JoinRoom& request) {
  if (room) return Refuse(Entry::kJoin, kInARoom);
  Room* found = around.directory.Find(request.name);
  if (!found) return Refuse(Entry::kJoin, "there is no such room");
  if (const auto refusal = found->Refusal(playerId)) return Refuse(Entry::kJoin, *refusal);
  Enter(*found, Entry::kJoin);
}

void RoomConnection::Handle(const rooms::LeaveRoom&) {
  // The dropped search gets no answer of its own. LeftRoom is sent even if the player was in no
  // room.
  heldSearch.reset();
  LeaveRoom();
  Send(rooms::LeftRoom());
}

void RoomConnection::Handle(const rooms::AskVoiceToken& request) {
  Send(rooms::VoiceToken{room ? around.voiceTokens.Issue(request.grant, room->State().name) : std::nullopt});
}

bool RoomConnection::IsOwnNickname(const std::string& text) const {
  return text.size() <= kLongestNickname && RoomPlayer{.nickname = text}.BackendId() == playerId;
}

// Callers make sure that the player is in no room; otherwise the old room would keep a member
// whose actor number is lost.
void RoomConnection::Enter(Room& target, Entry entry) {
  room = &target;
  actor = target.Admit(peer, nickname, entry);
}

void RoomConnection::Refuse(Entry entry, std::string reason) { Send(rooms::EntryFailed{entry, std::move(reason)}); }

// Re-arms itself until the deadline has passed. With a silence of 35, a client last heard at 100
// and checked at 120 has 15 left and is checked again at 135. Capping the wait at one silence
// matters for an infinite excuse: a heartbeat may end it meanwhile, and the next check must still
// come.
void RoomConnection::WatchSilence() {
  const double silence = around.settings.silence;
  const double left = std::max(lastHeard, excusedUntil) + silence - Now();
  if (left <= 0) return peer.Close();
  around.context.loop.After(*this, std::min(left, silence), [this] { WatchSilence(); });
}

}  // namespace orlimar
