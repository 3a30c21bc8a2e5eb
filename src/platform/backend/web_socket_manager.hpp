#pragma once

#include "platform/backend/backend_client.hpp"

namespace orlimar {

// The one socket to the presence server, which carries the texts of protocol/presence.hpp. It shows the backend's
// session when it connects, and closes when another player logs in. It never reconnects by itself. Main loop only.
class WebSocketManager : public Tracked {
 public:
  WebSocketManager(Connector& connector, BackendClient& backend);

  // Replaces the socket; nothing more is heard from the old one.
  void Connect(const std::string& uri);
  // The same, and makes `onServerReady`, which may be empty, the only listener of OnConnected.
  void ConnectServer(const std::string& serverUrl, std::function<void()> onServerReady = {});
  bool IsConnected() const { return link && link->IsOpen(); }

  // Lost unless the socket is open.
  void Send(std::string message);
  // The same; `onCompleted` hears at once whether the socket took it.
  void DataSent(std::string data, const std::function<void(bool)>& onCompleted = {});

  Signal<> OnConnected;
  Signal<const std::string&> OnDataReceived;
  // These two are raised, in this order, when connecting fails or the socket breaks, but not when the server closes it.
  Signal<> OnDisconnected;
  Signal<const std::string&> OnErrorMessage;

 private:
  void Closed(const std::string& reason);

  Connector& connector;
  BackendClient& backend;
  std::unique_ptr<Link> link;
};

}  // namespace orlimar
