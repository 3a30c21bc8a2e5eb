#pragma once

#include <set>

#include "net/loop_thread.hpp"
#include "server/context.hpp"
#include "server/sign_in/guess_throttle.hpp"
#include "server/sign_in/sign_ins.hpp"
#include "server/store/commit_queue.hpp"

namespace orlimar {

// Answers the calls of protocol/backend/sign_in.hpp, one to a link.
class SignInService final : public Service, public Tracked {
 public:
  // Without a thread of its own it hashes passwords on the server's loop, which keeps a stepped run repeatable.
  SignInService(const ServerContext& context, CommitQueue& commits, SignIns& signIns, bool ownThread);

  Admission Opened(Peer& peer, const Handshake& handshake) override;
  void Received(Peer& peer, const LinkMessage& message) override;
  void Closed(Peer& peer) override;

 private:
  struct Attempt {
    Handle<Peer> peer;
    std::int64_t requestId = 0;
    backend::SignIn call;
    // What the name had when the attempt began.
    std::optional<std::string> storedPassword;
    // Set by the hashing: the stored password if it matched, or a new one for a new name.
    std::optional<std::string> provenPassword;
  };

  void Begin(Attempt attempt);
  void Hash(Attempt attempt);
  void Conclude(const Attempt& attempt);
  void Answer(Peer& peer, std::int64_t requestId, const std::function<wire::Value()>& call);

  EventLoop& loop;
  CommitQueue& commits;
  SignIns& signIns;
  GuessThrottle throttle;
  std::set<const Peer*> yetToAsk;
  int hashesUnderWay = 0;
  // Last, so that its thread ends before anything that it uses.
  std::optional<LoopThread> hasher;
};

}  // namespace orlimar
