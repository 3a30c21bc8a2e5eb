// The app's backend client against a server that says whatever the input says: each line is one message, sent when
// the link opens or when the client has sent something, and what is left over once the client has made its calls.
#include <cstdint>
#include <string_view>

#include "platform/backend/backend_client.hpp"
#include "scripted_links.hpp"
#include "scripted_service.hpp"
#include "support/temp_folder.hpp"

using namespace orlimar;
using namespace orlimar::backend;

namespace {

class World {
 public:
  void Play(std::string_view input) {
    service.Load(input);
    const TempFolder data;
    BackendClient client(links.clock, links.mainLoop, links.connector, kBuiltInAddress, data / "changes");
    client.Call(LoginWithCustomId{"device"});
    Settle(client);
    client.Call(GetInventory());
    client.Call(AddCurrency{kCoins, 50});
    client.Call(GetProfile{.parts = {.displayName = true, .avatarUrl = true}});
    client.Call(GetLeaderboard{"MonthlyWinCoinLeaderboard", 0, 10});
    client.Call(AddOfflineCoinInServer{"abc"});
    client.Call(GetRemoteConfig());
    Settle(client);
    service.SendRest();
    Settle(client);
    client.Call(GetFriends());
    client.ForgetCredentials();
    Settle(client);
  }

 private:
  void Settle(BackendClient& client) { links.Settle(4, 0.3, client); }

  ScriptedService service;
  ScriptedLinks links{{kBackendPath, service}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  world.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
