#pragma once

#include <filesystem>

#include "net/loop_thread.hpp"
#include "net/transport.hpp"

namespace boost::asio::ssl {
class context;
}

namespace orlimar {

// Opens WebSocket links, all served by one thread. It must outlive them.
class SocketDialer {
 public:
  // `trusted` is a PEM file of certificates to trust besides the system's, or empty.
  explicit SocketDialer(std::filesystem::path trusted);
  // Gives links that are closing a moment to get their last messages out.
  ~SocketDialer();

  std::unique_ptr<Transport> Dial(const LinkAddress& address, LinkHeaders headers, LinkEvents events);

 private:
  boost::asio::ssl::context& Tls();

  std::filesystem::path trusted;
  std::unique_ptr<boost::asio::ssl::context> tls;
  // Each socket holds a copy.
  std::shared_ptr<const bool> tally = std::make_shared<bool>();
  LoopThread thread;
};

}  // namespace orlimar
