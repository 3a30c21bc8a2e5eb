#include "platform/backend/server_link.hpp"

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr double kFirstRetryDelay = 0.25;
constexpr double kLongestRetryDelay = 4;

}  // namespace

ServerLink::ServerLink(Timers& timers, Connector& connector, std::string address, LinkHeaders headers)
    : timers(timers),
      connector(connector),
      address(std::move(address)),
      headers(std::move(headers)),
      retryDelay(kFirstRetryDelay) {
  Connect();
}

void ServerLink::RetryNow() {
  if (retry) Connect();
}

void ServerLink::Connect() {
  retry.Reset();
  link = connector.Connect(address, headers,
                           {.opened = [this] { Opened(); },
                            .received = [this](const LinkMessage& message) { Received(message); },
                            .closed = [this](const std::string& reason) { Closed(reason); }});
}

void ServerLink::Opened() {
  state = State::kUp;
  changed.Raise(state);
}

void ServerLink::Received(const LinkMessage& message) {
  retryDelay = kFirstRetryDelay;
  std::optional<backend::ServerMessage> decoded = wire::Decode<backend::ServerMessage>(message.data);
  if (!decoded) return LogWarning("Passing over a message from the backend that makes no sense");
  if (auto* answer = std::get_if<backend::Answer>(&*decoded)) {
    // Those codes are the app's own words for what it did not hear, or gave up on: from the server they make no sense,
    // and an expiry taken at its word would drop a change that the server has refused.
    const auto code = answer->error ? answer->error->code : backend::ErrorCode::kInvalidParams;
    if (code == backend::ErrorCode::kUnreachable || code == backend::ErrorCode::kExpired) {
      answer->error = backend::Error{backend::ErrorCode::kUnreachable, "The server's answer makes no sense."};
    }
    return answered.Raise(*answer);
  }
  pushed.Raise(std::get<backend::Push>(*decoded).data);
}

void ServerLink::Closed(const std::string& reason) {
  retry = timers.After(retryDelay, [this] { Connect(); });
  retryDelay = std::min(retryDelay * 2, kLongestRetryDelay);
  if (std::exchange(state, State::kDown) == State::kDown) return;
  if (connector.IsEnabled()) LogWarning("No link to {}: {}", address, reason);
  changed.Raise(state);
}

}  // namespace orlimar
