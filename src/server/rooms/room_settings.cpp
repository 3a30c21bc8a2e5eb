#include "server/rooms/room_settings.hpp"

namespace orlimar {
namespace {

// A table starts its seats' timers this long after a deal, and one told "ready" before that would never stop.
constexpr double kSeatTimersStart = 4;

}  // namespace

RoomSettings RoomSettings::Read(ServerSettings& settings) {
  auto read = settings.Read<RoomSettings>("rooms");
  const auto requirePositive = [](const std::string& name, double seconds) {
    if (seconds <= 0) ServerSettings::Reject("rooms." + name, "must be above 0");
  };
  read.Fields(requirePositive);
  if (read.computerReadyEarliest < kSeatTimersStart) {
    ServerSettings::Reject("rooms.computerReadyEarliest", "must be at least 4");
  }
  if (read.computerReadyLatest < read.computerReadyEarliest) {
    ServerSettings::Reject("rooms.computerReadyLatest", "must not be below computerReadyEarliest");
  }
  return read;
}

}  // namespace orlimar
