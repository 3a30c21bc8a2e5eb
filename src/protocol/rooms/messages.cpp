/*
 * Turns room requests and notices into text and back through the shared codec, measuring requests,
 * but not notices, against a length limit before decoding. It also settles what two requests mean:
 * how a ChangeRoom alters a RoomState, and which random search a CreateRoom stands for.
 */
#include "protocol/rooms/messages.hpp"

#include "protocol/codec.hpp"

namespace orlimar::rooms {
namespace {

// Far below what a link carries, so that passing a request on can never end its receivers' links.
constexpr std::size_t kLongestRequest = 16 * 1024;

}  // namespace

void ChangeRoom::ApplyTo(RoomState& room) const {
  room.Merge(properties);
  // An unset flag leaves the room's own value as it was.
  room.open = open.value_or(room.open);
  room.visible = visible.value_or(room.visible);
}

std::optional<JoinRandomRoom> SearchEndedBy(const CreateRoom& request) {
  const RoomOptions& options = request.options;
  if (!options.name.empty() || !options.visible || !options.open) return std::nullopt;
  JoinRandomRoom search{.maxPlayers = options.maxPlayers};
  for (const std::string& key : options.lobbyKeys) {
    // A lobby key without a property is skipped. Options from RoomOptions::Public for Hazari thus
    // give a search for gId 1 with four seats.
    if (const auto found = options.properties.find(key); found != options.properties.end())
      search.expected.insert(*found);
  }
  return search;
}

std::string WriteRequest(const Request& request) { return wire::Encode(request); }
std::string WriteNotice(const Notice& notice) { return wire::Encode(notice); }

std::optional<Request> ReadRequest(std::string_view text) {
  return text.size() <= kLongestRequest ? wire::Decode<Request>(text) : std::nullopt;
}

std::optional<Notice> ReadNotice(std::string_view text) { return wire::Decode<Notice>(text); }

}  // namespace orlimar::rooms
