#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "net/address.hpp"

namespace orlimar {

// A blocking TCP socket on the loopback, for what no well-behaved client would do.
class RawSocket {
 public:
  RawSocket() : RawSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  explicit RawSocket(int descriptor) : descriptor(descriptor) {
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  RawSocket(const RawSocket&) = delete;
  ~RawSocket() { ::close(descriptor); }

  // To the port of "ws://host:port".
  bool Connect(const std::string& address) const {
    const sockaddr_in place = Loopback(ParseLinkAddress(address).value().port);
    return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0;
  }

  // Takes a free port and gives it as "127.0.0.1:port".
  std::string Listen() const {
    sockaddr_in place = Loopback(0);
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (::bind(descriptor, generic, size) || ::listen(descriptor, SOMAXCONN) ||
        ::getsockname(descriptor, generic, &size)) {
      throw std::runtime_error("cannot listen");
    }
    return "127.0.0.1:" + std::to_string(ntohs(place.sin_port));
  }

  bool Write(std::string_view bytes) const {
    return ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  // Empty once the other side is gone.
  std::string Read() const {
    std::array<char, 4096> block;
    return {block.data(),
            static_cast<std::size_t>(std::max<ssize_t>(0, ::read(descriptor, block.data(), block.size())))};
  }

  const int descriptor;

 private:
  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }
};

}  // namespace orlimar
