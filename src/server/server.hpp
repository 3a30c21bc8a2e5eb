#pragma once

#include <cstdint>
#include <memory>

#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "server/settings.hpp"

namespace orlimar {

struct ServerOptions {
  std::filesystem::path dataFolder;
  ServerSettings settings;
  // In place of the setting, for a server inside the app.
  std::optional<std::string> pieceCodes;
  // Without one the seed is drawn from the operating system.
  std::optional<std::uint64_t> seed;
  // For a loop that is stepped on a manual clock: no thread is started, and commits do not wait for the disk.
  bool stepped = false;
};

// Every service, mounted on one router. Make and destroy it on the loop's thread, or while the loop is not running.
class Server {
 public:
  // Throws StartError.
  Server(EventLoop& loop, const Clock& clock, Router& router, ServerOptions options);
  // Answers what was served, and ends every link.
  ~Server();

  // For scripted play. The first makes the device's account if it has none.
  std::string PlayerOfDevice(const std::string& customId);
  void SetBalance(const std::string& player, std::string_view currency, int amount);

 private:
  struct Services;

  Router& router;
  std::unique_ptr<Services> services;
};

}  // namespace orlimar
