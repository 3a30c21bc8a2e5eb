/*
 * Answers one call on a link and then closes it. A profile request is verified at once. A sign-in
 * passes through Begin, which checks it on the server's loop, Hash, which does the slow work on
 * the hasher's loop if there is one, and Conclude, back on the server's loop, which creates the
 * name if it is new and issues a token. Hash works on its own Attempt and posts its result back,
 * so the database, the throttle and the counters stay with the server's loop.
 */
#include "server/sign_in/sign_in_service.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "server/backend/checks.hpp"
#include "server/sign_in/passwords.hpp"

namespace orlimar {
namespace {

using namespace backend;

constexpr int kMostHashesWaiting = 32;
constexpr double kLongestLink = 60;

}  // namespace

SignInService::SignInService(const ServerContext& context, CommitQueue& commits, SignIns& signIns, bool ownThread)
    : loop(context.loop), commits(commits), signIns(signIns), throttle(context.clock) {
  if (ownThread) hasher.emplace();
}

Admission SignInService::Opened(Peer& peer, const Handshake&) {
  yetToAsk.insert(&peer);
  // Ends links that never ask, as well as those whose answer takes too long.
  loop.After(peer, kLongestLink, [&peer] { peer.Close(); });
  return Admission::kAdmitted;
}

void SignInService::Closed(Peer& peer) { yetToAsk.erase(&peer); }

void SignInService::Received(Peer& peer, const LinkMessage& message) {
  const std::optional<Request> request = wire::Decode<Request>(message.data);
  // The erase succeeds once per link, so a second message closes it, even while the first is still
  // being hashed.
  if (!request || !yetToAsk.erase(&peer)) return peer.Close();
  try {
    if (request->call == SignIn::kType) return Begin({peer, request->id, Parameters<SignIn>(request->body)});
    Require(request->call == GetSignInProfile::kType, ErrorCode::kInvalidParams, "There is no such call.");
    const std::string token = Parameters<GetSignInProfile>(request->body).token;
    Answer(peer, request->id, [&] { return wire::ToValue(signIns.Verify(token)); });
  } catch (const Refusal& refusal) {
    // Thrown again inside the call, so that a refusal takes the same way out as a result: served,
    // then the link closed.
    Answer(peer, request->id, [&]() -> wire::Value { throw refusal; });
  }
}

void SignInService::Begin(Attempt attempt) {
  auto& [name, password] = attempt.call;
  name = std::string(Trim(name));
  RequireName(name);
  const std::size_t length = CountCharacters(password);
  Require(length >= kShortestPassword && length <= kLongestPassword, ErrorCode::kInvalidParams,
          "A password has 6 to 128 characters.");
  Require(hashesUnderWay < kMostHashesWaiting, ErrorCode::kTooManyAttempts, "The server is busy. Try again shortly.");
  attempt.storedPassword = signIns.StoredPassword(name);
  // Lower case, because names ignore case and variants would otherwise have separate counts. A new
  // name has no password to guess and is not throttled. Coming after the busy check, a busy server
  // uses up no try.
  Require(!attempt.storedPassword || throttle.Try(ToLower(name)), ErrorCode::kTooManyAttempts,
          "Too many wrong passwords. Wait a little and try again.");

  // Counted after the last check that can throw, since a refused attempt never reaches Conclude,
  // which counts down.
  ++hashesUnderWay;
  (hasher ? hasher->loop : loop).Post(Guard([this, attempt = std::move(attempt)] { Hash(attempt); }));
}

// Runs on the hashing thread.
void SignInService::Hash(Attempt attempt) {
  try {
    if (!attempt.storedPassword) {
      attempt.provenPassword = HashPassword(attempt.call.password);
    } else if (PasswordMatches(attempt.call.password, *attempt.storedPassword)) {
      // A mismatch leaves provenPassword unset, which Conclude turns into a refusal.
      attempt.provenPassword = attempt.storedPassword;
    }
  } catch (const std::exception& error) {
    LogError("A sign-in failed: {}", error.what());
    // Moves the peer out of the attempt, so that Conclude, posted next, finds none and merely
    // lowers the count. The link is closed on the server's loop, not on the hashing thread.
    loop.Post([peer = std::exchange(attempt.peer, {})] {
      if (peer) peer->Close();
    });
  }
  loop.Post(Guard([this, attempt = std::move(attempt)] { Conclude(attempt); }));
}

void SignInService::Conclude(const Attempt& attempt) {
  // Comes before the check of the peer, so that an attempt whose link has gone still frees its
  // place.
  --hashesUnderWay;
  if (!attempt.peer) return;
  Answer(*attempt.peer, attempt.requestId, [&] {
    const std::string& name = attempt.call.name;
    // Someone else may have taken a new name during the hashing.
    Require(attempt.provenPassword && signIns.StoredPassword(name) == attempt.storedPassword, ErrorCode::kWrongPassword,
            "That name is taken, and this is not its password.");
    // The name had no password at the start and, by the check above, has none now, so it is still
    // free.
    if (!attempt.storedPassword) signIns.Create(name, *attempt.provenPassword);
    throttle.Succeeded(ToLower(name));
    return wire::ToValue(SignedIn{signIns.IssueToken(name)});
  });
}

void SignInService::Answer(Peer& peer, std::int64_t requestId, const std::function<wire::Value()>& call) {
  commits.Serve(peer, requestId, call);
  // The answer waits for the commit, so closing the link at once would lose it.
  commits.AfterCommit(peer.Guard([&peer] { peer.Close(); }));
}

}  // namespace orlimar
