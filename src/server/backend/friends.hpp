#pragma once

#include "protocol/backend/functions.hpp"
#include "server/backend/profiles.hpp"
#include "server/backend/push_relay.hpp"

namespace orlimar {

// Friends, invitations, and the groups in which invited players gather. A group has the id of its host.
class Friends {
 public:
  Friends(Database& database, PlayerDirectory& players, Profiles& profiles, PushRelay& push)
      : database(database), players(players), profiles(profiles), push(push) {}

  void AddCalls(CallTable& calls);

 private:
  void Add(const PlayerId& player, const PlayerId& other);
  std::vector<backend::Profile> List(const PlayerId& player, const backend::ProfileParts& parts);
  void Invite(const PlayerId& player, const backend::InvitationRequest& invitation);
  void Accept(const PlayerId& player, const std::string& group);
  void StartGroup(const PlayerId& host);
  void RemoveMembers(const PlayerId& player, const backend::RemoveGroupMembers& call);
  void RequireMember(const PlayerId& player, const std::string& group);

  Database& database;
  PlayerDirectory& players;
  Profiles& profiles;
  PushRelay& push;
};

}  // namespace orlimar
