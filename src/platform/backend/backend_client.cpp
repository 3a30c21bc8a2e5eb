#include "platform/backend/backend_client.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "base/crypto.hpp"
#include "base/log.hpp"
#include "protocol/session.hpp"

namespace orlimar {
namespace {

using namespace backend;

// Callers try again at once, so this also paces them.
constexpr double kUnreachableAfter = 1;
// Between two sendings of a change whose answers make no sense, as between two attempts at a link.
constexpr double kFirstSenselessPause = 0.5;
constexpr double kLongestSenselessPause = 30;
constexpr std::size_t kPushTokenBytes = 16;
constexpr std::size_t kChangeIdBytes = 12;
// A change id starts with the time of its making, in this many hexadecimal digits.
constexpr int kChangeTimeDigits = 9;
// Leaves room for the envelope. A longer request would end the link each time it was sent.
constexpr std::size_t kLongestBody = kMaxMessageBytes - 1024;

bool Failed(const Answer& answer, ErrorCode code) { return answer.error && answer.error->code == code; }

bool IsLogin(const Request& request) {
  return request.call == LoginWithCustomId::kType || request.call == LoginWithSocialToken::kType;
}

bool Holds(const std::vector<Request>& changes, const Request& change) {
  return std::ranges::count(changes, change.changeId, &Request::changeId) > 0;
}

Error StaleError() { return {ErrorCode::kExpired, "The change is too old to be sent again."}; }

// None for an id of another form, which has no known age.
std::optional<UnixTime> MadeAt(const std::string& changeId) {
  std::int64_t made = 0;
  const char* timeEnd = changeId.data() + std::min<std::size_t>(changeId.size(), kChangeTimeDigits);
  const auto [end, error] = std::from_chars(changeId.data(), timeEnd, made, 16);
  if (error != std::errc() || end - changeId.data() != kChangeTimeDigits) return std::nullopt;
  return made;
}

// Whether the server's answer to a change says that it was applied, or that it was refused. The codes below
// kInvalidParams are none that the server gives, and the link has made the app's own ones that it heard kUnreachable.
bool Settles(const Answer& answer, bool (*fits)(const wire::Value&)) {
  if (answer.error) return answer.error->code >= ErrorCode::kInvalidParams;
  return !fits || fits(answer.result);
}

}  // namespace

BackendClient::BackendClient(const Clock& clock, TaskQueue& mainLoop, Connector& connector, std::string address,
                             std::filesystem::path journalFile)
    : clock(clock),
      mainLoop(mainLoop),
      connector(connector),
      server(std::move(address)),
      pushToken(ToHex(SecretBytes(kPushTokenBytes))),
      timers(clock),
      journal(std::move(journalFile)),
      link(timers, connector, JoinAddress(server, kBackendPath), {{kPushHeader, pushToken}}),
      senselessPause(kFirstSenselessPause) {
  link.changed.Connect(*this, [this](ServerLink::State state) { LinkChanged(state); });
  link.answered.Connect(*this, [this](const Answer& answer) { Heard(answer); });
  link.pushed.Connect(*this, [this](const TextMap& data) { pushReceived.Raise(data); });
}

void BackendClient::Update() {
  if (!std::exchange(networkOn, connector.IsEnabled()) && networkOn) link.RetryNow();
  timers.RunDue();
}

// The time comes first so that the server files new ids side by side.
std::string BackendClient::NewChangeId() {
  std::string changeId =
      fmt::format("{:0{}x}{}", ToUnixTime(clock.Now()), kChangeTimeDigits, ToHex(SecretBytes(kChangeIdBytes)));
  madeHere.insert(changeId);
  return changeId;
}

// A change's life starts when it first goes to the server: no server can have applied it before, whatever its age or
// the device's clock. Where the journal cannot tell that time, the id tells the making; an id of another form has no
// known age.
bool BackendClient::IsStale(const std::string& changeId) const {
  if (journal.IsUnsent(changeId)) return false;
  std::optional<UnixTime> since = journal.SentAt(changeId);
  if (!since) since = MadeAt(changeId);
  return since && ToUnixTime(clock.Now()) - *since > kChangeLifeSeconds;
}

LinkHeaders BackendClient::SessionHeaders() const { return {{kSessionHeader, session.ticket}}; }

void BackendClient::Submit(Request request, const std::string& changeId, OnAnswer done) {
  const auto refuse = [&](Error error) {
    if (done.done) mainLoop.Post(Guard(std::bind_front(done.done, Answer{.error = std::move(error)})));
  };
  // An id that NewChangeId made in this run and that comes here for the first time has gone to no server. Any other
  // that the journal does not hold may have gone before a kill, as when the app died between the answer to a change and
  // its caller's forgetting it.
  const bool newId = madeHere.erase(changeId) > 0;
  if (wire::Print(request.body).size() > kLongestBody) return refuse({ErrorCode::kInvalidParams, "Too much data."});
  bool firstSending = false;
  if (!changeId.empty()) {
    if (!IsLoggedIn()) return refuse({ErrorCode::kNotAuthenticated, "Nobody is logged in."});
    if (IsStale(changeId)) return refuse(StaleError());
    request.changeId = changeId;
    // Enqueue sends it at once when it can.
    const bool goesNow = link.Current() == ServerLink::State::kUp && link.IsOpen();
    const UnixTime now = ToUnixTime(clock.Now());
    std::optional<UnixTime> sentAt = goesNow ? std::optional(now) : std::nullopt;
    if (!newId) sentAt = MadeAt(changeId).value_or(now);
    firstSending = journal.Keep(session.playerId, request, sentAt) && goesNow && newId;
  }
  if (IsLoggedIn() && !IsLogin(request)) request.ticket = session.ticket;
  Enqueue(std::move(request), std::move(done));
  // Kept as sent already, Enqueue's sending could not tell that it was the first.
  if (firstSending) sentOnce.insert(changeId);
}

void BackendClient::Enqueue(Request request, OnAnswer done) {
  const std::int64_t id = request.id = nextId++;
  Pending& call = pending[id] = {.request = std::move(request), .done = std::move(done)};
  if (link.Current() == ServerLink::State::kUp) Send({&call.request});
  if (link.Current() == ServerLink::State::kDown) StartDeadline(call);
}

void BackendClient::Send(const std::vector<const Request*>& requests) {
  // A closed link loses what it is given, before it tells that it is down.
  if (!link.IsOpen()) return;
  std::vector<std::string> changeIds;
  for (const Request* request : requests) {
    if (!request->changeId) continue;
    const std::string& changeId = *request->changeId;
    if (journal.IsUnsent(changeId) && std::ranges::find(changeIds, changeId) == changeIds.end()) {
      sentOnce.insert(changeId);
    } else {
      sentOnce.erase(changeId);
    }
    changeIds.push_back(changeId);
  }
  if (!changeIds.empty()) journal.Sending(changeIds, ToUnixTime(clock.Now()));
  for (const Request* request : requests) link.Send(*request);
}

void BackendClient::StartDeadline(Pending& call) {
  if (call.request.changeId) return;
  call.deadline = timers.After(kUnreachableAfter,
                               [this, id = call.request.id] { Answered({.id = id, .error = UnreachableError()}); });
}

void BackendClient::LinkChanged(ServerLink::State state) {
  const bool wasUp = std::exchange(linkUp, state == ServerLink::State::kUp);
  if (linkUp) DropStaleChanges();
  std::vector<const Request*> sent;
  for (auto& [id, call] : pending) {
    if (call.lost) continue;
    if (linkUp) {
      call.deadline.Reset();
      call.resend.Reset();
      sent.push_back(&call.request);
    } else {
      call.lost = wasUp && !call.request.changeId;
      StartDeadline(call);
    }
  }
  if (!sent.empty()) Send(sent);
  if (linkUp != wasUp) onlineChanged.Raise(linkUp);
}

// An answer that makes no sense leaves a change where it was: applied or not, which only a sensible answer can tell.
void BackendClient::Heard(const Answer& answer) {
  const auto call = pending.find(answer.id);
  if (call == pending.end() || !call->second.request.changeId || Settles(answer, call->second.done.fits)) {
    return Answered(answer);
  }
  LogWarning("The server's answer to a change makes no sense: it is sent again in {} s", senselessPause);
  auto entry = pending.extract(call);
  SendAgainLater(std::move(entry.mapped().request), std::move(entry.mapped().done));
  senselessPause = std::min(senselessPause * 2, kLongestSenselessPause);
}

void BackendClient::SendAgainLater(Request request, OnAnswer done) {
  const std::int64_t id = request.id = nextId++;
  Pending& call = pending[id] = {.request = std::move(request), .done = std::move(done)};
  call.resend = timers.After(senselessPause, [this, id] {
    const auto waiting = pending.find(id);
    if (waiting == pending.end()) return;
    const Request& request = waiting->second.request;
    if (request.changeId && IsStale(*request.changeId)) return Answered({.id = id, .error = StaleError()});
    // Otherwise the link sends it when it is up again.
    if (link.Current() == ServerLink::State::kUp) Send({&request});
  });
}

void BackendClient::Answered(const Answer& answer) {
  auto entry = pending.extract(answer.id);
  if (!entry) return;
  Request& request = entry.mapped().request;
  OnAnswer& done = entry.mapped().done;

  if (request.ticket && Failed(answer, ErrorCode::kNotAuthenticated)) {
    // Refused for its session, it was applied nowhere: its life starts again at its next sending, at any age.
    if (request.changeId && sentOnce.erase(*request.changeId)) journal.Unsent(*request.changeId);
    // A login that came in between has brought a newer session of the same player.
    if (request.changeId && request.ticket != session.ticket && Holds(journal.Of(session.playerId), request)) {
      request.ticket = session.ticket;
      return Enqueue(std::move(request), std::move(done));
    }
    if (request.changeId) parked.emplace(*request.changeId, std::exchange(done, {}));
    SessionRefused(request);
  } else if (request.changeId) {
    senselessPause = kFirstSenselessPause;
    sentOnce.erase(*request.changeId);
    journal.Forget(*request.changeId);
  } else if (Failed(answer, ErrorCode::kInvalidSocialToken)) {
    socialTokenRejected.Raise(wire::FromValue<LinkSocialAccount>(request.body).value_or(LinkSocialAccount()).token);
  } else if (!answer.error && IsLogin(request)) {
    Adopt(wire::FromValue<Session>(answer.result).value_or(Session()));
  } else if (!answer.error && request.call == GetInventory::kType && HasUnansweredChange()) {
    // Asked again at once, it would be asked without end while a change waits to be sent.
    if (HasChangeToSendAgain()) return SendAgainLater(std::move(request), std::move(done));
    return Enqueue(std::move(request), std::move(done));
  }
  if (done.done) done.done(answer);
}

void BackendClient::SessionRefused(const Request& request) {
  if (request.ticket == session.ticket) ForgetCredentials();
}

void BackendClient::DropStaleChanges() {
  std::vector<std::int64_t> stale;
  for (const auto& [id, call] : pending) {
    if (call.request.changeId && IsStale(*call.request.changeId)) stale.push_back(id);
  }
  for (const std::int64_t id : stale) Answered({.id = id, .error = StaleError()});
}

void BackendClient::Adopt(Session next) {
  const bool otherPlayer = next.playerId != session.playerId;
  session = std::move(next);
  for (Request& change : journal.Of(session.playerId)) {
    change.ticket = session.ticket;
    const auto [first, last] = parked.equal_range(*change.changeId);
    if (IsStale(*change.changeId)) {
      journal.Forget(*change.changeId);
      for (auto waiting = first; waiting != last; ++waiting) {
        if (waiting->second.done) {
          mainLoop.Post(Guard(std::bind_front(waiting->second.done, Answer{.error = StaleError()})));
        }
      }
      parked.erase(first, last);
      continue;
    }
    if (first == last) Enqueue(change, {});
    for (auto waiting = first; waiting != last; ++waiting) Enqueue(change, std::move(waiting->second));
    parked.erase(first, last);
  }
  if (otherPlayer) playerChanged.Raise();
}

bool BackendClient::HasUnansweredChange() const {
  return std::ranges::any_of(pending, [](const auto& call) { return call.second.request.changeId.has_value(); });
}

bool BackendClient::HasChangeToSendAgain() const {
  return std::ranges::any_of(pending,
                             [](const auto& call) { return call.second.request.changeId && call.second.resend; });
}

}  // namespace orlimar
