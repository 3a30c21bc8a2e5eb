/*
 * Keeps a visit for each admitted link, and two indexes by player id: the links that have reported
 * for a player, and the links that watch one. A report first changes the sender's own status,
 * which goes to the watchers, and then the sender's watch list, which is answered with the status
 * of each friend on it. Closing a link takes it out of all three maps.
 */
#include "server/presence/presence_service.hpp"

#include <algorithm>

#include "protocol/codec.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kMostNamed = 1000;

// The message's `eventType`.
constexpr int kPresentStatuses = 1;
constexpr int kStatusChanged = 2;

// Takes `peer` out of the list under `key`, and the list out of the map once it is empty.
template <typename Lists>
void Unlist(Lists& lists, const std::string& key, const Peer& peer) {
  // Indexing makes an empty list for an unknown key, and the next line removes it again, so a link
  // that was not listed does no harm.
  std::erase(lists[key], &peer);
  if (lists[key].empty()) lists.erase(key);
}

}  // namespace

Admission PresenceService::Opened(Peer& peer, const Handshake& handshake) {
  const std::optional<std::string> player = players.PlayerOf(handshake);
  if (!player) return Admission::kNoSession;
  if (*player != handshake.Query("userId")) return Admission::kNotYours;
  // Received and Closed look the visit up with `at`, so it must exist from here on.
  visits[&peer].player = *player;
  return Admission::kAdmitted;
}

void PresenceService::Received(Peer& peer, const LinkMessage& message) {
  const Visit& visit = visits.at(&peer);
  std::optional<StatusData> report = wire::Decode<StatusData>(message.data);
  // A link may report only for its own player. The number of names is limited before RealFriends
  // asks the directory about each one.
  if (!report || report->userId != visit.player || report->type < StatusType::OFFLINE ||
      report->type > StatusType::LOBBY || report->friends.size() > kMostNamed) {
    return peer.Close();
  }
  Report(peer, report->type);

  std::vector<std::string> friends = RealFriends(visit.player, std::move(report->friends));
  // RealFriends sorts and drops duplicates, so naming the same friends in another order counts as
  // no change. JOIN gets the full answer even then.
  if (report->type != StatusType::JOIN && friends == visit.watched) return;
  SetWatched(peer, std::move(friends));
  TellWatched(peer);
}

void PresenceService::Closed(Peer& peer) {
  // Unwatched first, so that Report sends nothing to this link. The visit goes last because both
  // calls read it.
  SetWatched(peer, {});
  Report(peer, std::nullopt);
  visits.erase(&peer);
}

StatusType PresenceService::StatusOf(const std::string& player) const {
  const auto links = reporters.find(player);
  return links == reporters.end() ? StatusType::OFFLINE : visits.at(links->second.back()).status;
}

FriendData PresenceService::EntryFor(const std::string& player) const {
  const StatusType status = StatusOf(player);
  return {player, status, static_cast<int>(status)};
}

std::vector<std::string> PresenceService::RealFriends(const std::string& player, std::vector<std::string> named) {
  std::ranges::sort(named);
  named.erase(std::ranges::unique(named).begin(), named.end());
  std::erase_if(named, [&](const std::string& id) { return !players.HasFriend(player, id); });
  return named;
}

void PresenceService::SetWatched(Peer& peer, std::vector<std::string> friends) {
  std::vector<std::string>& watched = visits.at(&peer).watched;
  for (const std::string& id : watched) Unlist(watchers, id, peer);
  watched = std::move(friends);
  for (const std::string& id : watched) watchers[id].push_back(&peer);
}

void PresenceService::TellWatched(Peer& peer) {
  FriendStatusData present{.eventType = kPresentStatuses};
  for (const std::string& id : visits.at(&peer).watched) present.friends.push_back(EntryFor(id));
  peer.Send(LinkMessage::Text(wire::Encode(present)));
}

void PresenceService::Report(Peer& peer, std::optional<StatusType> status) {
  Visit& visit = visits.at(&peer);
  // Compares the player's status, not the link's. If an older link closes while a later one says
  // LOBBY, the status stays LOBBY and nobody is told.
  const StatusType before = StatusOf(visit.player);
  // Taken out and added again at the end, which makes this link the latest and so the one that
  // StatusOf reads.
  Unlist(reporters, visit.player, peer);
  if (status) {
    visit.status = *status;
    reporters[visit.player].push_back(&peer);
  }
  if (StatusOf(visit.player) == before || !watchers.contains(visit.player)) return;

  const FriendStatusData change{.eventType = kStatusChanged, .friends = {EntryFor(visit.player)}};
  const LinkMessage message = LinkMessage::Text(wire::Encode(change));
  for (Peer* watcher : watchers.at(visit.player)) watcher->Send(message);
}

}  // namespace orlimar
