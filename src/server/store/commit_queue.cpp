/*
 * Serve, AfterCommit and Write all go through Begin, which opens a transaction only when none is
 * open and then posts one Commit to the loop, so whatever follows in the turn joins it. Answers
 * wait in `effects` among the other deferred work, in the order they were queued. A failure caught
 * here ends in Abandon, which empties `effects` and closes the peers in `callers`.
 */
#include "server/store/commit_queue.hpp"

#include "base/log.hpp"
#include "server/store/refusal.hpp"

namespace orlimar {
namespace {

// An answer that no link can carry would end the caller's link, and its other calls with it.
std::string Sendable(const backend::Answer& answer) {
  std::string text = wire::Print(wire::Tagged(answer));
  if (text.size() <= kMaxMessageBytes) return text;
  // This pass has only the id and a short fixed text to print, so the recursion ends here.
  return Sendable({.id = answer.id, .error = {{backend::ErrorCode::kLimitReached, "The answer is too long to send."}}});
}

}  // namespace

void CommitQueue::Serve(Peer& peer, std::int64_t requestId, const std::function<wire::Value()>& call) {
  // Entered before Begin, so that Abandon closes this peer even when the transaction cannot be
  // opened.
  callers.emplace_back(peer);
  try {
    Begin();
    std::string answer = Sendable(Attempt(requestId, call));
    AfterCommit(peer.Guard([&peer, answer = std::move(answer)] { peer.Send(LinkMessage::Text(answer)); }));
  } catch (const std::exception& error) {
    Abandon(error);
  }
}

void CommitQueue::AfterCommit(std::function<void()> effect) {
  Begin();
  effects.push_back(std::move(effect));
}

void CommitQueue::Write(const std::function<void()>& write) {
  try {
    Begin();
    write();
  } catch (const std::exception& error) {
    Abandon(error);
  }
}

void CommitQueue::Commit() {
  if (!database.InTransaction()) return;
  try {
    database.Run("COMMIT");
  } catch (const std::exception& error) {
    return Abandon(error);
  }
  callers.clear();
  for (const auto& effect : std::exchange(effects, {})) effect();
}

void CommitQueue::Begin() {
  if (database.InTransaction()) return;
  database.Run("BEGIN");
  loop.Post(Guard([this] { Commit(); }));
}

backend::Answer CommitQueue::Attempt(std::int64_t requestId, const std::function<wire::Value()>& call) {
  backend::Answer answer{.id = requestId};
  const std::size_t earlierEffects = effects.size();
  database.Run("SAVEPOINT call");
  try {
    answer.result = call();
  } catch (const Refusal& refusal) {
    database.Run("ROLLBACK TO call");
    // With 3 effects queued before the call and 5 now, the last 2 are its own and go; those of
    // earlier calls stay.
    effects.resize(earlierEffects);
    answer.error = refusal.error;
  }
  // Needed after a refusal too: ROLLBACK TO undoes the writes but leaves the savepoint open.
  database.Run("RELEASE call");
  return answer;
}

void CommitQueue::Abandon(const std::exception& cause) {
  LogError("Dropping {} unanswered calls: {}", callers.size(), cause.what());
  effects.clear();
  for (const Handle<Peer>& caller : std::exchange(callers, {})) {
    if (caller) caller->Close();
  }
  // SQLite ends the transaction itself on some errors, and a ROLLBACK without one would throw.
  if (database.InTransaction()) database.Run("ROLLBACK");
}

}  // namespace orlimar
