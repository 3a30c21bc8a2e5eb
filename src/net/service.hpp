#pragma once

#include <string>
#include <string_view>

#include "base/handle.hpp"
#include "net/message.hpp"

namespace orlimar {

// What a client said when it opened its link.
struct Handshake {
  // The path with its query.
  std::string target;
  LinkHeaders headers;
  // The client's IP address; empty inside one process.
  std::string remote;

  std::string_view Path() const;
  // These are empty when absent.
  std::string_view Query(std::string_view name) const;
  std::string_view Header(std::string_view lowerCaseName) const;
};

// The server's end of a link. It is there from Service::Opened until Service::Closed returns; a Handle reads as empty
// after that. Neither call ever runs a service's code before it returns, so both are safe while walking a list of
// peers.
class Peer : public Tracked {
 public:
  virtual ~Peer() = default;
  // A peer that lets too much pile up unread is dropped.
  virtual void Send(LinkMessage message) = 0;
  // What was sent before still goes out, and nothing more is received. Closed follows.
  virtual void Close() = 0;
};

// A service's answer to a handshake. The numbers are the HTTP statuses that a refused client is answered with.
enum class Admission {
  kAdmitted = 101,
  kNoSession = 401,
  kNotYours = 403,
  kNoService = 404,
  kFailed = 500,
};

// Serves the links of one path, on the server's loop. An exception closes the peer that caused it and no other.
class Service {
 public:
  virtual ~Service() = default;
  // Anything but kAdmitted refuses the link: the client sees it close without ever opening, with that status as the
  // reason, and Closed is not called.
  virtual Admission Opened(Peer& peer, const Handshake& handshake) = 0;
  virtual void Received(Peer& peer, const LinkMessage& message) = 0;
  // Once for every peer that was let in, whichever side ended the link.
  virtual void Closed(Peer& peer) = 0;
};

}  // namespace orlimar
