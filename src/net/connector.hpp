#pragma once

#include <filesystem>
#include <vector>

#include "base/handle.hpp"
#include "base/task_queue.hpp"
#include "net/transport.hpp"

namespace orlimar {

class SocketDialer;

// A client's end of a link. Destroying it closes the link after what was sent, and no event follows; that may be done
// from inside one of its events.
class Link : public Tracked {
 public:
  bool IsOpen() const { return open; }
  // Lost unless the link is open.
  void Send(LinkMessage message);

 private:
  friend class Connector;

  void End(const std::string& reason);

  std::unique_ptr<Transport> transport;
  std::shared_ptr<const LinkEvents> events;
  bool open = false;
};

// Opens the app's links. Use it and its links on the main loop; their events come there, never during a call.
class Connector {
 public:
  explicit Connector(TaskQueue& mainLoop);
  ~Connector();

  // Makes kBuiltInAddress lead to this server. Both must outlive the connector.
  void UseBuiltIn(EventLoop& loop, Router& router);
  // Trusts the certificates in this PEM file for "wss", besides the system's. Call it before the first link.
  void Trust(std::filesystem::path certificates) { trusted = std::move(certificates); }

  // Any failure, a malformed address too, is told by `events.closed`.
  [[nodiscard]] std::unique_ptr<Link> Connect(std::string_view address, LinkHeaders headers, LinkEvents events);

  // Off is a device without a network: every link ends and new ones fail.
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }

 private:
  LinkEvents OnMainLoop(Link& target);
  std::unique_ptr<Transport> Dial(const LinkAddress& address, LinkHeaders headers, LinkEvents events);

  TaskQueue& mainLoop;
  EventLoop* builtInLoop = nullptr;
  Router* builtInRouter = nullptr;
  std::filesystem::path trusted;
  // Made for the first link that needs a socket.
  std::unique_ptr<SocketDialer> dialer;
  std::vector<Handle<Link>> links;
  bool enabled = true;
};

}  // namespace orlimar
