// The app's room client against a server that says whatever the input says: each line is one notice, sent when the
// link opens or when the client has sent something, and what is left over once the client has done its part.
#include <cstdint>
#include <string_view>

#include "platform/rooms/room_client.hpp"
#include "scripted_links.hpp"
#include "scripted_service.hpp"

using namespace orlimar;

namespace {

class World {
 public:
  void Play(std::string_view input) {
    service.Load(input);
    RoomClient client(links.connector, links.clock, [] { return RoomEndpoint{kBuiltInAddress, {}}; });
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
  void Settle(RoomClient& client) { links.Settle(3, 0.1, client); }

  ScriptedService service;
  ScriptedLinks links{{rooms::kPath, service}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
