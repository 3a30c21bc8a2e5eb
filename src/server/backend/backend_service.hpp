/*
 * Joins the backend's parts into one service around a shared database, commit queue and accounts.
 * The parts register their handlers in the call table, and requests are answered through it.
 */
#pragma once

#include "server/backend/accounts.hpp"
#include "server/backend/applied_changes.hpp"
#include "server/backend/economy.hpp"
#include "server/backend/friends.hpp"
#include "server/backend/leaderboards.hpp"

namespace orlimar {

// Serves the backend's link: checks each request's session, and hands it to the part that knows the call.
class BackendService final : public Service {
 public:
  BackendService(const ServerContext& context, const BackendSettings& settings, Database& database,
                 CommitQueue& commits, Accounts& accounts);

  Admission Opened(Peer& peer, const Handshake& handshake) override;
  void Received(Peer& peer, const LinkMessage& message) override;
  void Closed(Peer& peer) override;

  void SetBalance(const PlayerId& player, std::string_view code, int amount) {
    economy.SetBalance(player, code, amount);
  }

 private:
  wire::Value Serve(const backend::Request& request);
  wire::Value Run(const CallTable::Entry& call, const wire::Value& body, const backend::Request& request);

  CommitQueue& commits;
  Accounts& accounts;
  AppliedChanges appliedChanges;
  // Members are built in this order: leaderboards and friends take references to profiles, and
  // friends also to push, so those must stand above them.
  Profiles profiles;
  Economy economy;
  Leaderboards leaderboards;
  PushRelay push;
  Friends friends;
  CallTable calls;
};

}  // namespace orlimar
