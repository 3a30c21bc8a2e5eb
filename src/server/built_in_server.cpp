#include "server/built_in_server.hpp"

namespace orlimar {

// Drives the server's event loop from its own thread or from the caller's Step, and hands it tasks
// through the loop's queue.
BuiltInServer::BuiltInServer(const Clock& clock, const ServerOptions& options)
    : loop(clock), server(loop, clock, router, options) {
  if (!options.stepped) thread = std::jthread([this] { loop.Run(); });
}

BuiltInServer::~BuiltInServer() {
  loop.Stop();
  // Without a thread, nothing else would run the loop once more.
  Step();
}

void BuiltInServer::Step() {
  if (!thread.joinable()) loop.Step();
}

void BuiltInServer::Post(std::function<void(Server&)> task) {
  loop.Post([this, task = std::move(task)] { task(server); });
}

}  // namespace orlimar
