#pragma once

#include <set>

#include "protocol/presence.hpp"
#include "server/context.hpp"

namespace orlimar {

// Tells players what their friends are doing. Nothing is stored: a status lasts as long as its link.
class PresenceService final : public Service {
 public:
  explicit PresenceService(const ServerContext& context) : players(context.players) {}

  Admission Opened(Peer& peer, const Handshake& handshake) override;
  void Received(Peer& peer, const LinkMessage& message) override;
  void Closed(Peer& peer) override;

 private:
  struct Visit {
    std::string player;
    StatusType status = StatusType::OFFLINE;
    // The real friends among those that the player asked about.
    std::vector<std::string> watched;
  };

  StatusType StatusOf(const std::string& player) const;
  FriendData EntryFor(const std::string& player) const;
  std::vector<std::string> RealFriends(const std::string& player, std::vector<std::string> named);
  void SetWatched(Peer& peer, std::vector<std::string> friends);
  void TellWatched(Peer& peer);
  // Empty `status`: the link has ended.
  void Report(Peer& peer, std::optional<StatusType> status);

  PlayerDirectory& players;
  std::map<const Peer*, Visit> visits;
  // A player's links that have reported, the latest report last.
  std::map<std::string, std::vector<const Peer*>> reporters;
  std::map<std::string, std::vector<Peer*>> watchers;
};

}  // namespace orlimar
