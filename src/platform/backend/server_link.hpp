#pragma once

#include "base/signal.hpp"
#include "net/connector.hpp"
#include "net/timers.hpp"
#include "protocol/backend/envelope.hpp"

namespace orlimar {

// The link to the backend, which opens itself again whenever it ends.
class ServerLink {
 public:
  enum class State { kFirstAttempt, kUp, kDown };

  ServerLink(Timers& timers, Connector& connector, std::string address, LinkHeaders headers);

  State Current() const { return state; }
  // False from the moment the network is switched off, which is a frame before `changed` tells it.
  bool IsOpen() const { return link->IsOpen(); }
  void Send(const backend::Request& request) { link->Send(LinkMessage::Text(wire::Encode(request))); }
  // Skips the wait before the next attempt.
  void RetryNow();

  Signal<State> changed;
  Signal<const backend::Answer&> answered;
  Signal<const backend::TextMap&> pushed;

 private:
  void Connect();
  void Opened();
  void Received(const LinkMessage& message);
  void Closed(const std::string& reason);

  Timers& timers;
  Connector& connector;
  std::string address;
  LinkHeaders headers;
  std::unique_ptr<Link> link;
  State state = State::kFirstAttempt;
  double retryDelay;
  Subscription retry;
};

}  // namespace orlimar
