/*
 * Gives account tests an app that talks to a server in the same process, with helpers that log in,
 * cut the link, ask the server directly and act as a second player. Calls are answered only while
 * frames run, so the helpers drive frames until a condition holds or its time is up.
 */
#pragma once

#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "account/xp/xp_system.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {

// The app's services and the server inside, beside an empty scene.
class AccountTest : public AppTest {
 protected:
  // A second player on the same server.
  struct Stranger {
    Stranger(App& app, const Clock& clock)
        : client(clock, app.mainLoop, *app.online.connector, kBuiltInAddress, folder.Path() / "journal"),
          pump(app.stage.frameEnded.Subscribe([this] { client.Update(); })) {}

    // The order matters: members are destroyed from the last up, so the pump stops before the
    // client goes, and the folder outlasts both.
    TempFolder folder;
    BackendClient client;
    Subscription pump;
  };

  void TearDown() override {
    // The second client uses the app's loop and connector, so it goes before the base class tears
    // down.
    stranger.reset();
    AppTest::TearDown();
  }

  Node& StartLoggedIn(const SceneBuilder& build = [](Node&) {}) {
    Node& root = StartScratch(build);
    EXPECT_TRUE(driver->WaitUntil(3, [] { return IsLoggedInAndOnline(Session()); }));
    Settle();
    return root;
  }

  // Long enough for any chain of calls, and for a dialog to open or close.
  void Settle() { driver->Wait(0.6); }

  void SetOnline(bool online) {
    driver->SetOnline(online);
    ASSERT_TRUE(driver->WaitUntil(10, [&] { return Client().IsOnline() == online; }));
  }

  template <typename Request>
  typename Request::Result Ask(BackendClient& client, const Request& request) {
    std::optional<Outcome<typename Request::Result>> answer;
    client.Call(request, [&](const auto& outcome) { answer = outcome; });
    EXPECT_TRUE(driver->WaitUntil(5, [&] { return answer.has_value(); }));
    // An error becomes an exception, which ends the test with the server's message. With no answer
    // after 5 seconds, value() throws instead.
    if (!answer.value()) throw std::runtime_error(answer->Error().message);
    return **answer;
  }

  int OnServer(const char* currency) { return Ask(Client(), backend::GetInventory{}).currencies.at(currency); }

  BackendClient& Other() {
    // Made and logged in on first use; later calls return the same player.
    if (!stranger) {
      stranger.emplace(driver->app, driver->clock);
      Ask(stranger->client, backend::LoginWithCustomId{"another-device"});
    }
    return stranger->client;
  }

  void FillInSignIn(const std::string& name, const std::string& password) {
    driver->TapWhenReady(2, "sign_in_name");
    driver->Type(name);
    driver->Tap("sign_in_password");
    driver->Type(password);
    driver->Tap("sign_in_submit");
    driver->Wait(1);
  }

  BackendClient& Client() { return Use<BackendClient>(); }
  static CoinSystem& Wallet() { return *CoinSystem::Instance(); }
  static PlayfabConstants& Session() { return *PlayfabConstants::Instance(); }
  static PlayfabPlayerProfile& Profile() { return *PlayfabPlayerProfile::Instance(); }
  static XP_System& Experience() { return *XP_System::Instance(); }

  std::optional<Stranger> stranger;
};

}  // namespace orlimar
