/*
 * Creates, finds and destroys the rooms. The map by name owns them, while `gathering` lists them
 * by rising serial for random searches, which therefore try the oldest first. Create enters a room
 * in both and RemoveIfEmpty takes it out of both. Search unlists rooms whose seats are set, though
 * Find still reaches them by name.
 */
#include "server/rooms/room_directory.hpp"

#include <fmt/core.h>

namespace orlimar {
namespace {

constexpr std::size_t kLongestName = 128;

}  // namespace

std::optional<std::string> RoomDirectory::Refusal(const RoomOptions& options) const {
  if (!GameOfPlugin(options.plugin)) return "there is no such plug-in";
  if (options.maxPlayers < 1 || options.maxPlayers > kRoomSeats) return "a room holds one to four players";
  if (options.name.size() > kLongestName) return "the name is too long";
  if (rooms.contains(options.name)) return "a room of that name exists";
  return std::nullopt;
}

Room& RoomDirectory::Create(RoomOptions options) {
  if (options.name.empty()) options.name = MakeUpName();
  const RoomGame& game = *GameOfPlugin(options.plugin);
  auto made = std::make_unique<Room>(std::move(options), game, context, settings);
  Room& room = *made;
  // The name is read from the room because `options` has been moved from. The serial is raised
  // here and used again on the next line: the first room gets 1 in both maps.
  rooms[room.State().name] = {std::move(made), ++lastSerial};
  gathering[lastSerial] = &room;
  return room;
}

void RoomDirectory::RemoveIfEmpty(const Room& room) {
  if (room.State().PlayerCount() > 0) return;
  const auto listed = rooms.find(room.State().name);
  // Does nothing if a search has already unlisted the room. It must come before the next line,
  // which destroys the room and ends the iterator.
  gathering.erase(listed->second.serial);
  rooms.erase(listed);
}

Room* RoomDirectory::Find(const std::string& name) {
  const auto listed = rooms.find(name);
  return listed == rooms.end() ? nullptr : listed->second.room.get();
}

Room* RoomDirectory::Search(const rooms::JoinRandomRoom& search, const std::string& playerId) {
  std::erase_if(gathering, [](const auto& listed) { return listed.second->State().seats.has_value(); });
  for (const auto& [serial, room] : gathering) {
    if (room->Matches(search) && !room->Refusal(playerId)) return room;
  }
  return nullptr;
}

std::string RoomDirectory::MakeUpName() const {
  while (true) {
    std::string name = fmt::format("table-{:016x}", context.random.Bits());
    if (!rooms.contains(name)) return name;
  }
}

}  // namespace orlimar
