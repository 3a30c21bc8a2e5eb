#pragma once

#include <functional>
#include <memory>

#include "net/address.hpp"
#include "net/message.hpp"

namespace orlimar {

class EventLoop;
class Router;

// The reason given for a link that the server closed in good order.
inline constexpr char kClosedByServer[] = "closed by the server";

// The reason given for a link that the server refused at its handshake, with the HTTP status that it answered.
inline std::string RefusedReason(int httpStatus) {
  return "refused by the server with HTTP status " + std::to_string(httpStatus);
}

// Any of these may be left empty.
struct LinkEvents {
  std::function<void()> opened;
  std::function<void(const LinkMessage&)> received;
  // The last event, also for a link that never opened. The reason is meant for the log.
  std::function<void(const std::string& reason)> closed;
};

// Carries one client's link. It raises its events on a thread of its own choice, and closes when destroyed.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void Send(LinkMessage message) = 0;
};

// A link to a server in this process, which `loop` runs.
std::unique_ptr<Transport> DialInProcess(EventLoop& loop, Router& router, const LinkAddress& address,
                                         LinkHeaders headers, LinkEvents events);

}  // namespace orlimar
