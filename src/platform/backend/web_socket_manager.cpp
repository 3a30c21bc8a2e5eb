/*
 * Holds a single link and turns its callbacks into signals. ConnectServer sets the listener and
 * then goes through Connect, which puts a new link in the place of the old. Sending without a link
 * does nothing, and a change of player drops the link.
 */
#include "platform/backend/web_socket_manager.hpp"

namespace orlimar {

WebSocketManager::WebSocketManager(Connector& connector, BackendClient& backend)
    : connector(connector), backend(backend) {
  // The headers were those of the earlier player's session, so the link cannot serve the next one.
  backend.playerChanged.Connect(*this, [this] { link.reset(); });
}

void WebSocketManager::Connect(const std::string& uri) {
  const auto received = [this](const LinkMessage& message) {
    if (!message.binary) OnDataReceived.Raise(message.data);
  };
  link = connector.Connect(uri, backend.SessionHeaders(),
                           {.opened = [this] { OnConnected.Raise(); },
                            .received = received,
                            .closed = [this](const std::string& reason) { Closed(reason); }});
}

void WebSocketManager::ConnectServer(const std::string& serverUrl, std::function<void()> onServerReady) {
  // The listener is in place before the link is made, so it cannot miss the opening.
  OnConnected.Clear();
  if (onServerReady) OnConnected.Connect(*this, std::move(onServerReady));
  Connect(serverUrl);
}

void WebSocketManager::Send(std::string message) {
  if (link) link->Send(LinkMessage::Text(std::move(message)));
}

void WebSocketManager::DataSent(std::string data, const std::function<void(bool)>& onCompleted) {
  Send(std::move(data));
  // The state is asked after the sending, so the answer tells of the socket and not of the
  // message's arrival.
  if (onCompleted) onCompleted(IsConnected());
}

void WebSocketManager::Closed(const std::string& reason) {
  if (reason == kClosedByServer) return;
  OnDisconnected.Raise();
  OnErrorMessage.Raise(reason);
}

}  // namespace orlimar
