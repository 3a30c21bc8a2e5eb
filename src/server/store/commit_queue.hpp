#pragma once

#include "net/event_loop.hpp"
#include "net/service.hpp"
#include "protocol/backend/envelope.hpp"
#include "server/store/database.hpp"

namespace orlimar {

// Serves all calls of one turn of the loop in one transaction, and holds their answers until it is on disk. When the
// database fails, the transaction is undone and its callers are dropped unanswered: no answer is ever a guess, and
// clients send their changes again.
class CommitQueue : public Tracked {
 public:
  CommitQueue(EventLoop& loop, Database& database) : loop(loop), database(database) {}

  // Runs `call` at once, all or nothing. The peer gets its result, or the error of the Refusal that it throws.
  void Serve(Peer& peer, std::int64_t requestId, const std::function<wire::Value()>& call);
  // Runs `effect` once what has been served so far is on disk; never, if that fails or the running call is refused.
  void AfterCommit(std::function<void()> effect);
  // Runs `write`, which answers nobody, in the same transaction as the calls of this turn.
  void Write(const std::function<void()>& write);
  // Does now what would happen at the end of the turn.
  void Commit();

 private:
  void Begin();
  backend::Answer Attempt(std::int64_t requestId, const std::function<wire::Value()>& call);
  void Abandon(const std::exception& cause);

  EventLoop& loop;
  Database& database;
  std::vector<std::function<void()>> effects;
  std::vector<Handle<Peer>> callers;
};

}  // namespace orlimar
