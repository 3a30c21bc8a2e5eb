// The app's voice client, and the room client that fetches its tokens, against servers that say whatever the input
// says. A line that starts with < is for the rooms and one that starts with > for the voice relay; each is sent when
// its link opens or when the client has sent something on it, and what is left over once the client has done its part.
#include <cstdint>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "platform/voice/voice_client.hpp"
#include "scripted_links.hpp"
#include "scripted_service.hpp"

using namespace orlimar;

namespace {

class World {
 public:
  void Play(std::string_view input) {
    roomService.Load(input, "<");
    relay.Load(input, ">");
    RoomClient rooms(links.connector, links.clock, [] { return RoomEndpoint{kBuiltInAddress, {}}; });
    VoiceClient voice(links.connector, links.clock, rooms, audio);
    rooms.SetNickname("Rumi p1");
    rooms.Connect();
    Settle(rooms, voice);
    rooms.JoinRandomRoom(kHazariRoom.id, kRoomSeats);
    Settle(rooms, voice);
    voice.Login("account", "Rumi");
    Settle(rooms, voice);
    voice.JoinChannel({.name = "ROOM"});
    Settle(rooms, voice);
    voice.SetLocalMute("other", true);
    voice.SetSpeakerMuted(true);
    voice.SetSpeakerMuted(false);
    relay.SendRest();
    roomService.SendRest();
    Settle(rooms, voice);
    voice.LeaveChannel();
    voice.Logout();
    rooms.Disconnect();
    Settle(rooms, voice);
  }

 private:
  void Settle(RoomClient& rooms, VoiceClient& voice) { links.Settle(4, voice::kFrameSeconds, rooms, voice); }

  ScriptedService roomService, relay;
  ScriptedLinks links{{rooms::kPath, roomService}, {voice::kPath, relay}};
  Audio audio{links.clock, AudioOutput::kSilent};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
