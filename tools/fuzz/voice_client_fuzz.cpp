// The app's voice client, and the room client that fetches its tokens, against servers that say whatever the input
// says. A line that starts with < is for the rooms and one that starts with > for the voice relay; each is sent when
// its link opens or when the client has sent something on it, and what is left over once the client has done its part.
#include <cstdint>
#include <string_view>

#include "base/clock.hpp"
#include "engine/audio/audio.hpp"
#include "net/connector.hpp"
#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "platform/voice/voice_client.hpp"
#include "scripted_service.hpp"

using namespace orlimar;

namespace {

class World {
 public:
  World() {
    router.Mount(rooms::kPath, roomService);
    router.Mount(voice::kPath, relay);
    connector.UseBuiltIn(loop, router);
  }
  ~World() { router.Clear(); }

  void Play(std::string_view input) {
    roomService.Load(input, "<");
    relay.Load(input, ">");
    RoomClient rooms(connector, clock, [] { return RoomEndpoint{kBuiltInAddress, {}}; });
    VoiceClient voice(connector, clock, rooms, audio);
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
  void Settle(RoomClient& rooms, VoiceClient& voice) {
    for (int frame = 0; frame < 4; ++frame) {
      loop.Step();
      mainLoop.RunAll();
      clock.Advance(voice::kFrameSeconds);
      rooms.Update();
      voice.Update();
    }
  }

  ManualClock clock;
  Audio audio{clock, AudioOutput::kSilent};
  TaskQueue mainLoop;
  EventLoop loop{clock};
  Router router;
  ScriptedService roomService, relay;
  Connector connector{mainLoop};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
