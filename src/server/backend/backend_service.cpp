/*
 * Turns each message on the backend's link into a call and its answer. The constructor lets each
 * part register its handlers in one table; a request is then decoded, looked up by name, checked
 * for a session and run through the commit queue. A change that carries an id is noted before its
 * handler runs, so a device can send it again without it taking effect twice. Opening and closing
 * a link only tells the push relay which device is there.
 */
#include "server/backend/backend_service.hpp"

namespace orlimar {
namespace {

using namespace backend;

}  // namespace

BackendService::BackendService(const ServerContext& context, const BackendSettings& settings, Database& database,
                               CommitQueue& commits, Accounts& accounts)
    : commits(commits),
      accounts(accounts),
      appliedChanges(context, database, commits),
      profiles(database, context.clock),
      economy(database, accounts, settings),
      leaderboards(database, context.clock, profiles),
      push(context, database, commits, settings.pushHoldSeconds),
      friends(database, accounts, profiles, push) {
  accounts.AddCalls(calls);
  profiles.AddCalls(calls);
  economy.AddCalls(calls);
  leaderboards.AddCalls(calls);
  push.AddCalls(calls);
  friends.AddCalls(calls);
  // Holds the settings by reference, so they must outlive the service.
  calls.AddPublic<GetRemoteConfig>([&settings](const auto&) { return settings.remoteConfig; });
  calls.Add<GetServerTime>([&clock = context.clock](const PlayerId&, const auto&) { return ToUnixTime(clock.Now()); });
}

Admission BackendService::Opened(Peer& peer, const Handshake& handshake) {
  push.DeviceCame(peer, handshake.Header(kPushHeader));
  return Admission::kAdmitted;
}

void BackendService::Received(Peer& peer, const LinkMessage& message) {
  const std::optional<Request> request = wire::Decode<Request>(message.data);
  if (!request) return peer.Close();
  commits.Serve(peer, request->id, [&] { return Serve(*request); });
}

void BackendService::Closed(Peer& peer) { push.DeviceLeft(peer); }

wire::Value BackendService::Serve(const Request& request) {
  if (request.call != RunFunction::kType) return Run(calls.FindCall(request.call), request.body, request);
  const auto function = Parameters<RunFunction>(request.body);
  return Run(calls.FindFunction(function.name), function.parameters, request);
}

wire::Value BackendService::Run(const CallTable::Entry& call, const wire::Value& body, const Request& request) {
  if (!call.needsSession) return call.run({}, body);
  const std::optional<PlayerId> player = accounts.PlayerOfTicket(request.ticket.value_or(""));
  Require(player.has_value(), ErrorCode::kNotAuthenticated, "This call needs a login.");
  // A change without an id runs on each request, and so does a call that only reads.
  if (!call.isChange || !request.changeId || appliedChanges.IsFirstTime(*request.changeId)) {
    return call.run(*player, body);
  }

  // A repeat is answered with the present balance, which also reads as Done.
  const wire::Value* code = body.Find("code");
  // The body names the currency where the call has one. If 50 coins are added to 100 and the
  // request comes again, the answer is the present 150, not 200.
  const std::string currency = code ? Parameters<std::string>(*code) : kCoins;
  return wire::ToValue(Balance{economy.BalanceOf(*player, currency)});
}

}  // namespace orlimar
