#pragma once

#include <thread>

#include "net/connector.hpp"
#include "server/server.hpp"

namespace orlimar {

// The server inside another program, with no port open. It runs on its own thread, or with `options.stepped` whenever
// Step is called.
class BuiltInServer {
 public:
  // Throws StartError.
  BuiltInServer(const Clock& clock, const ServerOptions& options);
  // Serves what has been sent to it before it goes.
  ~BuiltInServer();

  // Makes kBuiltInAddress lead here. The connector must go before this server does.
  void Attach(Connector& connector) { connector.UseBuiltIn(loop, router); }
  // Does nothing where the server has its own thread.
  void Step();
  // Runs `task` on the server's thread, after what has been sent so far and before whatever is sent later.
  void Post(std::function<void(Server&)> task);

 private:
  EventLoop loop;
  Router router;
  Server server;
  std::jthread thread;
};

}  // namespace orlimar
