#pragma once

#include "platform/backend/push_client.hpp"
#include "platform/backend/remote_config.hpp"
#include "platform/backend/short_links.hpp"
#include "platform/backend/sign_in_client.hpp"
#include "platform/backend/web_socket_manager.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/folders.hpp"

namespace orlimar {

class BuiltInServer;

// The app's way to its server, and the server itself unless the settings name one.
class OnlineLayer {
 public:
  // Fills in the presence and room addresses that `settings` leaves empty. With `steppedSeed` the server inside
  // runs only in StepServer. Throws StartError.
  OnlineLayer(AppSettings& settings, const Folders& folders, const Clock& clock, TaskQueue& mainLoop,
              std::optional<std::uint64_t> steppedSeed);
  ~OnlineLayer();

  // Calls `visit` with each service, for the app to hand them out.
  template <typename Visit>
  void ForEachService(Visit visit) {
    [&](auto&... services) { (visit(services), ...); }(*connector, backend, remoteConfig, push, signIn, shortLinks,
                                                       presenceSocket);
  }

  void StepServer();
  // For scripted play; does nothing to a server outside. Before a login it sets the device's account, and then also
  // whichever account logs in first.
  void SetServerBalance(const std::string& deviceId, const std::string& currency, int amount);

 private:
  std::unique_ptr<BuiltInServer> server;
  std::map<std::string, Subscription> balancesAwaitingLogin;

 public:
  std::unique_ptr<Connector> connector;
  BackendClient backend;
  RemoteConfig remoteConfig;
  PushClient push;
  SignInClient signIn;
  ShortLinks shortLinks;
  WebSocketManager presenceSocket;
};

}  // namespace orlimar
