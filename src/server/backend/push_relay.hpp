#pragma once

#include <deque>

#include "server/backend/call_table.hpp"
#include "server/context.hpp"
#include "server/store/commit_queue.hpp"

namespace orlimar {

// Takes a push to the link of the device that its player registered last, or holds it a while for that device.
class PushRelay : public Tracked {
 public:
  PushRelay(const ServerContext& context, Database& database, CommitQueue& commits, double holdSeconds)
      : loop(context.loop), database(database), commits(commits), holdSeconds(holdSeconds) {}

  void AddCalls(CallTable& calls);

  void DeviceCame(Peer& peer, std::string_view token);
  void DeviceLeft(const Peer& peer);

  // Goes out once the running call is on disk.
  void Send(const PlayerId& player, backend::TextMap data);

 private:
  struct Held {
    backend::Push push;
    Subscription expiry;
  };

  void Register(const PlayerId& player, const backend::RegisterPush& call);
  void Hold(const PlayerId& player, backend::Push push);
  void DeliverHeld(const PlayerId& player);

  EventLoop& loop;
  Database& database;
  CommitQueue& commits;
  double holdSeconds;
  // Tokens are in their stored form.
  std::map<std::string, Peer*> peerOfToken;
  std::map<const Peer*, std::string> tokenOfPeer;
  std::map<PlayerId, std::deque<Held>> held;
};

}  // namespace orlimar
