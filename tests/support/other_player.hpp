#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

#include "app/driver.hpp"
#include "net/address.hpp"
#include "protocol/codec.hpp"
#include "protocol/presence.hpp"
#include "support/temp_folder.hpp"

namespace orlimar {

// Someone else on the app's server: the clients of a second device, without its screens.
class OtherPlayer : public Tracked {
 public:
  OtherPlayer(Driver& driver, const std::string& name, int avatar = 1)
      : OtherPlayer(driver, name, fmt::format("{0}|{0}|@players.invalid", avatar)) {}
  // With this avatar code in their profile; without one, as a player who has never chosen an avatar.
  OtherPlayer(Driver& driver, const std::string& name, std::optional<std::string> avatarCode)
      : driver(driver),
        client(driver.clock, driver.app.mainLoop, *driver.app.online.connector, kBuiltInAddress, folder / "journal"),
        presence(*driver.app.online.connector, client) {
    driver.app.stage.frameEnded.Connect(*this, [this] { client.Update(); });
    client.pushReceived.Connect(*this, [this](const backend::TextMap& push) { pushes.push_back(push); });
    presence.OnDataReceived.Connect(*this, [this](const std::string& text) {
      const auto news = wire::Decode<FriendStatusData>(text, wire::Reading::kLenient);
      for (const FriendData& one : news.value().friends) seen[one.friendId] = static_cast<StatusType>(one.status);
    });
    Ask(backend::LoginWithCustomId{"device of " + name});
    Ask(backend::SetDisplayName{name});
    if (avatarCode) Ask(backend::SetContactEmail{*avatarCode});
    Ask(backend::RegisterPush{.deviceToken = client.PushToken(), .confirm = false});
  }

  const std::string& Id() const { return client.PlayerId(); }

  // Runs frames until the answer has come. Throws if it is an error.
  template <typename Request>
  typename Request::Result Ask(const Request& request) {
    const auto answer = std::make_shared<std::optional<Outcome<typename Request::Result>>>();
    client.Call(request, [answer](const auto& outcome) { answer->emplace(outcome); });
    if (!driver.WaitUntil(5, [&] { return answer->has_value(); })) throw DriveError("the server did not answer");
    if (!**answer) throw DriveError((*answer)->Error().message);
    return ***answer;
  }

  // Says where they are, and asks after these friends.
  void Report(StatusType status, std::vector<std::string> friends = {}) {
    if (!presence.IsConnected()) presence.Connect(JoinAddress(kBuiltInAddress, kPresencePath) + "?userId=" + Id());
    if (!driver.WaitUntil(5, [&] { return presence.IsConnected(); })) throw DriveError("presence did not connect");
    presence.Send(wire::Encode(StatusData{Id(), status, std::move(friends)}));
    driver.Wait(0.2);
  }

  std::map<std::string, StatusType> seen;
  std::vector<backend::TextMap> pushes;

 private:
  Driver& driver;
  TempFolder folder;
  BackendClient client;
  WebSocketManager presence;
};

}  // namespace orlimar
