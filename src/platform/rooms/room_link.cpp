/*
 * Writes requests to one connection, reads notices from it, and tells the server how long a
 * silence to expect. Open starts connecting, the first beat goes out once the link is up, and
 * Update sends further ones while the app is in the foreground.
 */
#include "platform/rooms/room_link.hpp"

#include "base/log.hpp"

namespace orlimar {
namespace {

constexpr double kHeartbeatSeconds = 3;

}  // namespace

void RoomLink::Open(RoomEndpoint to) {
  const auto onOpened = [this] {
    opened.Raise();
    Beat();
  };
  const auto onReceived = [this](const LinkMessage& message) {
    if (const auto notice = rooms::ReadNotice(message.data)) received.Raise(*notice);
  };
  const auto onClosed = [this](const std::string& reason) {
    LogInfo("The link to the room server ended: {}", reason);
    // Dropped before the signal, so that a listener finds Exists false.
    link.reset();
    lost.Raise();
  };
  endpoint = std::move(to);
  link =
      connector.Connect(JoinAddress(endpoint.server, rooms::kPath), endpoint.session, {onOpened, onReceived, onClosed});
}

void RoomLink::Send(const rooms::Request& request) {
  if (link) link->Send(LinkMessage::Text(WriteRequest(request)));
}

void RoomLink::Update() {
  if (link && !inBackground && clock.Elapsed() - lastBeat >= kHeartbeatSeconds) Beat();
}

void RoomLink::SetInBackground(bool value) {
  // Only a change beats; coming back sends a heartbeat at once rather than at the next interval.
  if (std::exchange(inBackground, value) != value) Beat();
}

// No frames run in the background, so the server is told beforehand how long to be patient.
void RoomLink::Beat() {
  lastBeat = clock.Elapsed();
  inBackground ? Send(rooms::Away{backgroundKeepAlive}) : Send(rooms::Heartbeat());
}

}  // namespace orlimar
