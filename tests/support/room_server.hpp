#pragma once

#include "server/rooms/realtime_services.hpp"

namespace orlimar {

// Stands in for the backend: every id that starts with "P" is an account, and is its own session ticket.
class OpenDirectory final : public PlayerDirectory {
 public:
  static LinkHeaders SessionOf(const std::string& id) { return {{kSessionHeader, id}}; }

  std::optional<std::string> PlayerOfTicket(std::string_view ticket) override {
    return IsPlayer(ticket) ? std::optional<std::string>(ticket) : std::nullopt;
  }
  bool IsPlayer(std::string_view id) override { return id.starts_with('P'); }
  bool HasFriend(std::string_view, std::string_view) override { return false; }
};

// A server with nothing but rooms and voice.
struct RoomServer {
  explicit RoomServer(const Clock& clock, std::uint64_t seed = 1, std::string_view settingsJson = "{}",
                      const std::filesystem::path& dataFolder = {})
      : loop(clock),
        random(seed),
        settings(ServerSettings::FromText(settingsJson)),
        services({loop, clock, random, players, settings, dataFolder}) {
    services.MountOn(router);
  }
  ~RoomServer() { router.Clear(); }

  EventLoop loop;
  Router router;
  Random random;
  OpenDirectory players;
  ServerSettings settings;
  RealtimeServices services;
};

}  // namespace orlimar
