#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/random.hpp"
#include "net/event_loop.hpp"
#include "net/service.hpp"
#include "protocol/session.hpp"
#include "server/settings.hpp"

namespace orlimar {

// What the other services may ask about the backend's players.
class PlayerDirectory {
 public:
  virtual ~PlayerDirectory() = default;
  // The id of the player whose session this is.
  virtual std::optional<std::string> PlayerOfTicket(std::string_view ticket) = 0;
  virtual bool IsPlayer(std::string_view id) = 0;
  // One-way: whether `player` has added `other`.
  virtual bool HasFriend(std::string_view player, std::string_view other) = 0;

  std::optional<std::string> PlayerOf(const Handshake& handshake) {
    return PlayerOfTicket(handshake.Header(kSessionHeader));
  }
};

// What a service is made from. Copy it freely: all that it refers to outlives the services. Everything runs on `loop`,
// so nothing is locked; time comes from `clock` and the loop's timers, and chance from `random`, so a seed gives the
// same run.
struct ServerContext {
  EventLoop& loop;
  const Clock& clock;
  Random& random;
  PlayerDirectory& players;
  ServerSettings& settings;
  std::filesystem::path dataFolder;
};

}  // namespace orlimar
