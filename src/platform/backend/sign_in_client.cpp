/*
 * Each request gets a link of its own, which is opened for it and dropped at the first message or
 * when it closes. LogIn gathers callers and raises `requested` for the first of them; the dialog
 * then goes on to Submit, where success stores the token, or to Cancel. Both paths end in Finish,
 * which calls back everyone who waited. A request counts as open exactly while `waiting` holds a
 * caller.
 */
#include "platform/backend/sign_in_client.hpp"

namespace orlimar {

using namespace backend;

SignInClient::SignInClient(TaskQueue& mainLoop, Connector& connector, BackendClient& backend)
    : mainLoop(mainLoop), connector(connector), address(JoinAddress(backend.ServerAddress(), kSignInPath)) {
  backend.socialTokenRejected.Connect(*this, [this](const std::string& rejected) {
    // The comparison keeps a token that has been replaced since the rejected one was sent.
    if (rejected == token) token.clear();
  });
}

void SignInClient::LogIn(std::function<void()> done) {
  waiting.push_back(std::move(done));
  // The caller just added is counted, so a second one joins the open request without raising
  // `requested` again.
  if (waiting.size() > 1) return;
  // Posted rather than called, so that `done` does not run inside LogIn.
  if (!requested.HasListeners()) return mainLoop.Post(Guard([this] { Cancel(); }));
  requested.Raise();
}

void SignInClient::QueryProfile(OnOutcome<SignInProfile> done) {
  // Ask leaves a null pointer behind for an answered query, and these are swept out here. A
  // std::list keeps the other elements in place, which matters because Ask's callbacks hold a
  // reference to their slot.
  queries.remove(nullptr);
  Ask(queries.emplace_back(), MakeRequest(GetSignInProfile{token}),
      [this, asked = token, done = std::move(done)](const Answer& answer) {
        // `asked` is the token as it was when the query was sent; a newer one survives the
        // rejection of the old.
        if (answer.error && answer.error->code == ErrorCode::kInvalidSocialToken && asked == token) token.clear();
        if (done) done(ToOutcome<SignInProfile>(answer));
      });
}

void SignInClient::Submit(std::string name, std::string password, std::function<void(const Error&)> failed) {
  if (!IsRequested()) return;
  Ask(submission, MakeRequest(SignIn{std::move(name), std::move(password)}), [this, failed](const Answer& answer) {
    const Outcome<SignedIn> signedIn = ToOutcome<SignedIn>(answer);
    if (signedIn) {
      token = signedIn->token;
      Finish();
    } else if (failed) {
      failed(signedIn.Error());
    }
  });
}

void SignInClient::Cancel() {
  // The link goes first, so that an answer still on its way cannot sign the player in after the
  // cancelling.
  submission.reset();
  if (IsRequested()) Finish();
}

void SignInClient::Ask(std::unique_ptr<Link>& slot, const Request& request, OnAnswer done) {
  const auto end = [&slot, done = std::move(done)](const std::optional<ServerMessage>& message) {
    slot.reset();
    // A closed link arrives as nullopt. That, and a message that is no Answer, both become the
    // unreachable error, so `done` has one form to handle.
    const Answer* answer = message ? std::get_if<Answer>(&*message) : nullptr;
    done(answer ? *answer : Answer{.error = UnreachableError()});
  };
  slot = connector.Connect(
      address, {},
      {.opened = [&slot, text = wire::Encode(request)] { slot->Send(LinkMessage::Text(text)); },
       .received = [end](const LinkMessage& message) { end(wire::Decode<ServerMessage>(message.data)); },
       .closed = [end](const std::string&) { end(std::nullopt); }});
}

void SignInClient::Finish() {
  // The list is emptied before anything is called: IsRequested is already false for the listeners
  // of `finished`, and a callback that calls LogIn opens a new request instead of joining this
  // one.
  const auto callers = std::exchange(waiting, {});
  finished.Raise();
  for (const auto& done : callers) {
    if (done) done();
  }
}

}  // namespace orlimar
