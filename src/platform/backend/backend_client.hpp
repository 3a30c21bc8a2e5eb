#pragma once

#include <map>
#include <set>

#include "base/clock.hpp"
#include "platform/backend/change_journal.hpp"
#include "platform/backend/outcome.hpp"
#include "platform/backend/server_link.hpp"
#include "protocol/backend/functions.hpp"

namespace orlimar {

// The app's client of the backend, and the one place that says whether the app is online. Main loop only.
//
//   client.Call(backend::GetInventory{}, Guard([this](const Outcome<backend::Inventory>& inventory) { ... }));
//
// It takes the structs of protocol/backend/calls.hpp and functions.hpp. Calls run in the order made. Each is answered
// once, on the main loop and never before Call returns. Without a link a call waits a second for one and then fails
// with kUnreachable; while the link is first connecting it waits for that attempt. A login that succeeds becomes the
// session of all later calls.
//
// Changes, the calls marked kChange, are applied exactly once:
// - Made while logged in, online or not, a change gets a fresh id and is in the journal file before Call returns. From
//   then on it is the client's: sent again after every lost link and, after a kill, after the next login of the same
//   player, ahead of any other call. It never fails as unreachable, so the caller keeps no copy.
// - A change that has never gone to the server is applied nowhere, and waits for the link at any age, whatever the
//   device's clock did meanwhile; the journal notes on the disk when it first goes. From then on it is sent again for
//   backend::kChangeLifeSeconds, after which the server may no longer know a repeat: a change still unanswered then is
//   dropped, and fails with kExpired, as does a Replay of an id that the journal does not hold and that was made so
//   long ago. It may have been applied: do not make it again. A Replay of an id that the journal does not hold and
//   that NewChangeId did not make in this run may have gone before a kill: its life runs from its making.
// - A change that the server refuses for its session, which a later login has not replaced, waits for that player's
//   next login, and its callback with it. If that refusal answered its only sending, no server has applied it, and it
//   waits at any age as one never sent.
// - An answer that makes no sense (a code below kInvalidParams, the app's own among them, or a result of the wrong
//   form) tells nothing: the change stays, its caller hears nothing yet, and it is sent again with its id a little
//   later, as after a lost link.
// - Any other error means that it was not applied and is not kept: nobody is logged in, or the server refused it.
// - To replay a record of your own, take NewChangeId, store it together with what you are about to send, get that onto
//   the disk, then Replay. Remove both when it is answered. If you find a stored id at the next start, Replay the same
//   content with it: the server applies an id once. Never reuse an id for other content.
// - An inventory is never answered while a change made after asking for it is unanswered: it is read again.
class BackendClient : public Tracked {
 public:
  // `server` is "ws://host:port", "wss://host:port" or kBuiltInAddress.
  BackendClient(const Clock& clock, TaskQueue& mainLoop, Connector& connector, std::string server,
                std::filesystem::path journalFile);

  // Once a frame.
  void Update();

  template <typename Request>
  void Call(const Request& request, OnOutcome<typename Request::Result> done = {}) {
    Submit(backend::MakeRequest(request), backend::Change<Request> ? NewChangeId() : "", Typed(std::move(done)));
  }

  template <backend::Change Request>
  void Replay(const std::string& changeId, const Request& request, OnOutcome<typename Request::Result> done = {}) {
    Submit(backend::MakeRequest(request), changeId, Typed(std::move(done)));
  }
  std::string NewChangeId();

  bool IsOnline() const { return link.IsOpen(); }
  // Stays true while offline. It ends with ForgetCredentials, or when the server no longer knows the session.
  bool IsLoggedIn() const { return !session.ticket.empty(); }
  // Empty unless logged in.
  const std::string& PlayerId() const { return session.playerId; }
  void ForgetCredentials() { Adopt({}); }

  const std::string& ServerAddress() const { return server; }
  // What a link to presence, rooms or voice shows to prove the session.
  LinkHeaders SessionHeaders() const;
  // Names this device to RegisterPush. New in each run.
  const std::string& PushToken() const { return pushToken; }

  Signal<bool> onlineChanged;
  // Another player, or none, is logged in now.
  Signal<> playerChanged;
  Signal<const backend::TextMap&> pushReceived;
  // Raised with the token, before the call's own callback hears kInvalidSocialToken.
  Signal<const std::string&> socialTokenRejected;

 private:
  // The caller's callback, and whether a result has the form that it expects.
  struct OnAnswer {
    std::function<void(const backend::Answer&)> done;
    bool (*fits)(const wire::Value& result) = nullptr;
  };

  struct Pending {
    backend::Request request;
    OnAnswer done;
    // Runs while there is no link; changes have none.
    Subscription deadline;
    // Set for a change whose answer made no sense, or an inventory that waits for one: it sends the call again.
    Subscription resend;
    // A call that was sent on a link that ended cannot safely be sent again, unless it is a change.
    bool lost = false;
  };

  template <typename Result>
  static OnAnswer Typed(OnOutcome<Result> done) {
    constexpr auto fits = [](const wire::Value& result) { return wire::FromValue<Result>(result).has_value(); };
    if (!done) return {.fits = fits};
    return {[done = std::move(done)](const backend::Answer& answer) { done(ToOutcome<Result>(answer)); }, fits};
  }

  void Submit(backend::Request request, const std::string& changeId, OnAnswer done);
  void Enqueue(backend::Request request, OnAnswer done);
  // Notes the changes among them as gone to the server before they go, if they can.
  void Send(const std::vector<const backend::Request*>& requests);
  void StartDeadline(Pending& call);
  void LinkChanged(ServerLink::State state);
  void Heard(const backend::Answer& answer);
  void Answered(const backend::Answer& answer);
  // After a pause that grows while the server's answers to changes go on making no sense.
  void SendAgainLater(backend::Request request, OnAnswer done);
  void SessionRefused(const backend::Request& request);
  void Adopt(backend::Session next);
  bool IsStale(const std::string& changeId) const;
  // Answers the changes that have outlived their time with an error.
  void DropStaleChanges();
  bool HasUnansweredChange() const;
  bool HasChangeToSendAgain() const;

  const Clock& clock;
  TaskQueue& mainLoop;
  Connector& connector;
  std::string server;
  std::string pushToken;
  Timers timers;
  ChangeJournal journal;
  ServerLink link;
  backend::Session session;
  // By request id, which is the order of the calls.
  std::map<std::int64_t, Pending> pending;
  // The callbacks of changes that wait for their player to log in again, by change id.
  std::multimap<std::string, OnAnswer> parked;
  // The ids that NewChangeId has made in this run and that have not come to Submit yet.
  std::set<std::string> madeHere;
  // The changes that have gone to a server once, from unsent, and not since: if that sending is refused for its
  // session, no server has applied them.
  std::set<std::string> sentOnce;
  std::int64_t nextId = 1;
  double senselessPause;
  bool linkUp = false;
  bool networkOn = true;
};

}  // namespace orlimar
