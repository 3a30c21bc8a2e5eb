#pragma once

#include <gmock/gmock.h>

#include <list>

#include "protocol/backend/sign_in.hpp"
#include "server/built_in_server.hpp"
#include "support/temp_folder.hpp"
#include "support/wire_client.hpp"

namespace orlimar {

// The whole server in this process, on a manual clock.
class SteppedServerTest : public testing::Test {
 protected:
  SteppedServerTest() { Restart(); }

  // On the same data. Every link ends.
  void Restart(std::string_view settings = "{}") {
    connector.SetEnabled(false);
    server.reset();
    server.emplace(clock, ServerOptions{.dataFolder = data.Path(),
                                        .settings = ServerSettings::FromText(settings),
                                        .seed = ++starts,
                                        .stepped = true});
    server->Attach(connector);
    connector.SetEnabled(true);
  }

  // Until nothing is on its way.
  void Settle() {
    for (bool busy = true; busy;) {
      server->Step();
      const auto tasks = mainLoop.TakeAll();
      for (const auto& task : tasks) task();
      busy = !tasks.empty();
    }
  }

  WireClient& Connect(std::string_view path = backend::kBackendPath, LinkHeaders headers = {}) {
    return clients.emplace_back(
        connector, JoinAddress(kBuiltInAddress, path), [this](const auto&) { Settle(); }, std::move(headers));
  }

  // Logged in on that device, whose push token is its name and "-push".
  WireClient& Player(const std::string& device) {
    WireClient& player = Connect(backend::kBackendPath, {{backend::kPushHeader, device + "-push"}});
    player.LogIn(backend::LoginWithCustomId{device});
    return player;
  }

  std::string SignInToken(const std::string& name, const std::string& password = "open sesame") {
    return Connect(backend::kSignInPath).Do(backend::SignIn{name, password}).token;
  }

  TempFolder data;
  ManualClock clock;
  TaskQueue mainLoop;
  std::optional<BuiltInServer> server;
  Connector connector{mainLoop};

 private:
  std::list<WireClient> clients;
  std::uint64_t starts = 0;
};

}  // namespace orlimar
