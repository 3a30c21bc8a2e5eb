/*
 * Talks to the backend over a raw link, so that a test sees the answers and pushes as the server
 * sent them. Link callbacks only record; a request goes out through Post, and Await runs the
 * caller's loops, then sorts what was recorded into the latest answer and a list of pushes.
 * Requests are matched by a rising number, and only the last one posted can be awaited. The ticket
 * from LogIn goes with the requests after it.
 */
#pragma once

#include "net/connector.hpp"
#include "protocol/backend/envelope.hpp"
#include "protocol/backend/functions.hpp"

namespace orlimar {

// A link that keeps what happens to it.
struct RecordedLink {
  RecordedLink(Connector& connector, std::string_view address, LinkHeaders headers = {})
      : link(connector.Connect(address, std::move(headers),
                               {.opened = [this] { opened = true; },
                                .received = [this](const LinkMessage& message) { heard.push_back(message.data); },
                                .closed =
                                    [this](const std::string& why) {
                                      closed = true;
                                      reason = why;
                                    }})) {}
  // The callbacks hold `this`, so the object must stay where it was made; this rules out moving as
  // well as copying.
  RecordedLink(const RecordedLink&) = delete;

  void Send(std::string text) { link->Send(LinkMessage::Text(std::move(text))); }

  std::unique_ptr<Link> link;
  std::vector<std::string> heard;
  bool opened = false;
  bool closed = false;
  std::string reason;
};

// Speaks the backend's protocol with nothing in between: no retries and no journal.
class WireClient : public RecordedLink {
 public:
  // Runs the loops until the condition holds, or until nothing more can happen.
  using Wait = std::function<void(const std::function<bool()>&)>;

  WireClient(Connector& connector, std::string_view address, Wait waitUntil, LinkHeaders headers = {})
      : RecordedLink(connector, address, std::move(headers)), wait(std::move(waitUntil)) {
    // A link that closes ends the wait too, so a client may come out of here without a connection.
    wait([this] { return opened || closed; });
  }

  template <typename Call>
  void Post(const Call& call, std::optional<std::string> changeId = {}) {
    backend::Request request = backend::MakeRequest(call);
    request.id = ++lastId;
    request.ticket = ticket;
    request.changeId = std::move(changeId);
    Send(wire::Encode(request));
  }

  // The answer to what was posted last; kUnreachable if none comes.
  backend::Answer Await() {
    wait([this] { return TakeHeard() || closed; });
    // A closed link may still have left its answer in `heard`, so that is looked at before giving
    // up.
    return TakeHeard() ? latest : backend::Answer{.error = backend::Error()};
  }

  // Nothing for a success.
  template <typename Call>
  std::optional<backend::ErrorCode> ErrorOf(const Call& call, std::optional<std::string> changeId = {}) {
    Post(call, std::move(changeId));
    const backend::Answer answer = Await();
    return answer.error ? std::optional(answer.error->code) : std::nullopt;
  }

  // Throws if the call fails.
  template <typename Call>
  typename Call::Result Do(const Call& call, std::optional<std::string> changeId = {}) {
    if (ErrorOf(call, std::move(changeId))) throw std::runtime_error("a call failed: " + wire::Encode(latest));
    // Await returned a copy of `latest`, so on success the result is still there.
    return wire::FromValue<typename Call::Result>(latest.result).value();
  }

  template <typename Login>
  backend::Session LogIn(const Login& login) {
    const backend::Session session = Do(login);
    id = session.playerId;
    ticket = session.ticket;
    return session;
  }

  int Balance(const char* code = backend::kCoins) { return Do(backend::GetInventory()).currencies.at(code); }

  std::vector<backend::TextMap> TakePushes() {
    // Pushes lie in `heard` until sorted; this does not run the loops to wait for more.
    TakeHeard();
    return std::exchange(pushes, {});
  }

  std::string id;
  std::string ticket;

 private:
  // True once the last request is answered.
  bool TakeHeard() {
    for (const std::string& text : std::exchange(heard, {})) {
      const backend::ServerMessage message = wire::Decode<backend::ServerMessage>(text).value();
      if (const auto* push = std::get_if<backend::Push>(&message)) {
        pushes.push_back(push->data);
      } else {
        latest = std::get<backend::Answer>(message);
      }
    }
    // After posts 1 and 2, answer 1 alone gives false, and answer 2 then replaces it and gives
    // true.
    return latest.id == lastId;
  }

  Wait wait;
  std::int64_t lastId = 0;
  backend::Answer latest;
  std::vector<backend::TextMap> pushes;
};

}  // namespace orlimar
