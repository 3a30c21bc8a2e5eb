// The app's room client against a server that says whatever the input says: each line is one notice, sent when the
// link opens or when the client has sent something, and what is left over once the client has done its part.
#include <cstdint>
#include <string_view>

#include "base/clock.hpp"
#include "net/connector.hpp"
#include "net/event_loop.hpp"
#include "net/router.hpp"
#include "platform/rooms/room_client.hpp"
#include "scripted_service.hpp"

using namespace orlimar;

namespace {

class World {
 public:
  World() {
    router.Mount(rooms::kPath, service);
    connector.UseBuiltIn(loop, router);
  }
  ~World() { router.Clear(); }

  void Play(std::string_view input) {
    service.Load(input);
    RoomClient client(connector, clock, [] { return RoomEndpoint{kBuiltInAddress, {}}; });
    client.SetNickname("Rumi p1");
    client.Connect();
    Settle(client);
    client.JoinRandomRoom(kHazariRoom.id, kRoomSeats);
    Settle(client);
    client.StartTable();
    client.Send(calls::PlayerReady());
    if (const std::optional<int> seat = client.LocalSeat()) client.Raise(events::ReplayFinished{*seat});
    client.RequestVoiceToken({}, [](const auto&) {});
    Settle(client);
    client.RequestMaster();
    service.SendRest();
    Settle(client);
    client.LeaveRoom();
    Settle(client);
    client.Disconnect();
    Settle(client);
  }

 private:
  void Settle(RoomClient& client) {
    for (int round = 0; round < 3; ++round) {
      loop.Step();
      mainLoop.RunAll();
      clock.Advance(0.1);
      client.Update();
    }
  }

  ManualClock clock;
  TaskQueue mainLoop;
  EventLoop loop{clock};
  Router router;
  ScriptedService service;
  Connector connector{mainLoop};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
