#pragma once

#include <unordered_map>

#include "server/rooms/room.hpp"

namespace orlimar {

// The live rooms, by name and for random searches.
class RoomDirectory {
 public:
  RoomDirectory(const ServerContext& context, const RoomSettings& settings) : context(context), settings(settings) {}

  // Why no such room can be made, if none can.
  std::optional<std::string> Refusal(const RoomOptions& options) const;
  // Only for options that were not refused.
  Room& Create(RoomOptions options);
  void RemoveIfEmpty(const Room& room);

  Room* Find(const std::string& name);
  // The oldest room that matches and would take this player.
  Room* Search(const rooms::JoinRandomRoom& search, const std::string& playerId);
  std::size_t Count() const { return rooms.size(); }

 private:
  struct Listing {
    std::unique_ptr<Room> room;
    std::uint64_t serial = 0;
  };

  std::string MakeUpName() const;

  const ServerContext& context;
  const RoomSettings& settings;
  std::unordered_map<std::string, Listing> rooms;
  // By serial. Rooms whose game has begun are weeded out, so that searches do not slow down as the server fills.
  std::map<std::uint64_t, Room*> gathering;
  std::uint64_t lastSerial = 0;
};

}  // namespace orlimar
