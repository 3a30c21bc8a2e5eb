#pragma once

#include "base/clock.hpp"
#include "base/signal.hpp"
#include "net/connector.hpp"
#include "protocol/rooms/messages.hpp"

namespace orlimar {

// A room server, and the backend session that it is shown.
struct RoomEndpoint {
  // Without a path.
  std::string server;
  LinkHeaders session;
};

// The link under a RoomClient: it carries typed messages, and keeps the server from taking the app for dead.
class RoomLink {
 public:
  RoomLink(Connector& connector, const Clock& clock) : connector(connector), clock(clock) {}

  Signal<> opened;
  Signal<const rooms::Notice&> received;
  // Not raised by Close.
  Signal<> lost;

  void Open(RoomEndpoint to);
  void Close() { link.reset(); }
  // From Open until it is closed or lost.
  bool Exists() const { return link != nullptr; }
  const RoomEndpoint& Endpoint() const { return endpoint; }
  void Send(const rooms::Request& request);

  void Update();
  void SetInBackground(bool value);
  // How long the app still counts as heard once it is in the background; without a limit, for good.
  std::optional<double> backgroundKeepAlive;

 private:
  void Beat();

  Connector& connector;
  const Clock& clock;
  RoomEndpoint endpoint;
  std::unique_ptr<Link> link;
  double lastBeat = 0;
  bool inBackground = false;
};

}  // namespace orlimar
