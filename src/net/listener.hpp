#pragma once

#include <memory>
#include <string>

namespace orlimar {

class EventLoop;
class Router;

struct ListenerOptions {
  // An IP address and a port. Port 0 takes any free one.
  std::string address = "127.0.0.1:4000";
  // PEM files. With them the listener speaks TLS and nothing else.
  std::string certificateFile;
  std::string keyFile;
};

// Takes WebSocket links on one port to the router's services, for as long as `loop` runs. Make and destroy it on the
// loop's thread, or while the loop is not running.
class Listener {
 public:
  // Throws StartError.
  Listener(EventLoop& loop, Router& router, const ListenerOptions& options);
  ~Listener();

  // Such as "ws://127.0.0.1:4000".
  std::string Address() const;

 private:
  class Port;
  std::unique_ptr<Port> port;
};

// Raises this process's limit of open files as far as it may.
void AllowManySockets();

}  // namespace orlimar
