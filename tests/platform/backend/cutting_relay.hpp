#pragma once

#include <poll.h>

#include <list>

#include "base/random.hpp"
#include "support/raw_socket.hpp"

namespace orlimar {

// A bad network between clients and a server: it cuts each connection after a random number of bytes, mostly in the
// middle of a message. Its address stays the same while servers come and go.
class CuttingRelay {
 public:
  explicit CuttingRelay(Random& random) : random(random) {}

  // Moves what has arrived, waiting a moment if there is nothing.
  void Pump(const std::string& server) {
    if (IsReadable(door, 1)) {
      const int client = ::accept4(door.descriptor, nullptr, nullptr, SOCK_CLOEXEC);
      if (!lines.emplace_back(client, random.Range(100, 12'000)).server.Connect(server)) lines.pop_back();
    }
    lines.remove_if([this](Line& line) {
      return !Forward(line.client, line.server, line.bytesLeft) || !Forward(line.server, line.client, line.bytesLeft);
    });
  }

  int Cuts() const { return cuts; }
  const std::string& Address() const { return address; }

 private:
  struct Line {
    Line(int client, std::size_t bytes) : client(client), bytesLeft(bytes) {}

    RawSocket client;
    RawSocket server;
    std::size_t bytesLeft;
  };

  static bool IsReadable(const RawSocket& socket, int milliseconds = 0) {
    pollfd wanted{.fd = socket.descriptor, .events = POLLIN};
    return ::poll(&wanted, 1, milliseconds) > 0;
  }

  // False when the line is over.
  bool Forward(const RawSocket& from, const RawSocket& to, std::size_t& bytesLeft) {
    if (!IsReadable(from)) return true;
    const std::string bytes = from.Read().substr(0, bytesLeft);
    bytesLeft -= bytes.size();
    cuts += bytesLeft == 0;
    return !bytes.empty() && to.Write(bytes) && bytesLeft > 0;
  }

  Random& random;
  RawSocket door;
  std::string address = "ws://" + door.Listen();
  std::list<Line> lines;
  int cuts = 0;
};

}  // namespace orlimar
