// What the app reads from the server, and from other players through a room: the first byte, from '0', picks the
// reader.
#include <cstdint>
#include <string_view>

#include "protocol/backend/envelope.hpp"
#include "protocol/backend/records.hpp"
#include "protocol/coin_pieces.hpp"
#include "protocol/presence.hpp"
#include "protocol/rooms/events.hpp"
#include "protocol/rooms/messages.hpp"
#include "protocol/voice/messages.hpp"

using namespace orlimar;

namespace {

// Reads the same value as each type in turn, whether it fits or not, and drops the results, since
// only the reading matters here.
template <typename... Results>
void ReadResults(const wire::Value& result) {
  (wire::FromValue<Results>(result), ...);
}

void ReadBackend(std::string_view text) {
  const auto message = wire::Decode<backend::ServerMessage>(text);
  if (!message) return;
  if (const auto* answer = std::get_if<backend::Answer>(&*message)) {
    // An answer does not say which call it belongs to, so its result is tried as each of these
    // types.
    ReadResults<backend::Session, backend::RemoteValues, backend::Profile, backend::TextMap, backend::AccountInfo,
                backend::Inventory, backend::Balance, std::vector<backend::StoreItem>, backend::Leaderboard,
                std::vector<backend::Profile>, backend::UnixTime, backend::Done>(answer->result);
  }
}

void ReadRoomNotice(std::string_view text) {
  auto notice = rooms::ReadNotice(text);
  if (!notice) return;
  if (const auto* raised = std::get_if<rooms::EventRaised>(&*notice)) {
    // The input names no game, so the event is read by the rules of both rooms.
    ReadGameEvent(raised->event, kHazariRoom);
    ReadGameEvent(raised->event, kNineCardRoom);
  } else if (auto* called = std::get_if<rooms::Called>(&*notice)) {
    // RouteOf is asked only about calls that IsSound accepts.
    if (IsSound(called->call)) RouteOf(called->call);
    DropOversizedPicture(called->call);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no first byte to pick a reader by.
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The cast keeps the remainder from being negative: '/' lies one below '0', becomes 255 and
  // picks 7, the default. '8' wraps round to 0, so every byte has a reader.
  switch (static_cast<unsigned char>(data[0] - '0') % 8) {
    case 0:
      ReadBackend(text);
      break;
    case 1:
      ReadRoomNotice(text);
      break;
    case 2:
      voice::ReadNotice(text);
      break;
    case 3:
      voice::ReadPacket(text);
      break;
    case 4:
      wire::Decode<FriendStatusData>(text, wire::Reading::kLenient);
      break;
    case 5:
      CardsFromJson(text);
      break;
    case 6:
      // Here too the text does not tell its game, so both rooms read it.
      GameRecordFromJson(text, kHazariRoom);
      GameRecordFromJson(text, kNineCardRoom);
      break;
    default:
      SumOfPieces(text);
      break;
  }
  return 0;
}
