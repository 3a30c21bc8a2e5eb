/*
 * Tests how long a player keeps the room and voice connections through quiet, pauses and a change
 * of player.
 */
#include "base/guid.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

// One player in a room on the server inside the app.
class AppInARoom : public AppTest {
 protected:
  void SetUp() override {
    StartScratch();
    auto& client = Use<BackendClient>();
    // The scene may have logged in by itself already. Each later step needs the one before, so an
    // assertion stops the setup at the first that fails.
    if (!client.IsLoggedIn()) client.Call(backend::LoginWithCustomId{Use<DeviceIdentity>().deviceId});
    ASSERT_TRUE(driver->WaitUntil(5, [&] { return client.IsLoggedIn(); }));
    Rooms().SetNickname("Rumi " + client.PlayerId());
    Rooms().Connect();
    ASSERT_TRUE(driver->WaitUntil(1, [&] { return Rooms().IsConnected(); }));
    Rooms().CreateRoom(RoomOptions::Public(kHazariRoom));
    ASSERT_TRUE(driver->WaitUntil(1, [&] { return Rooms().InRoom(); }));
  }

  RoomClient& Rooms() { return Use<RoomClient>(); }
};

TEST_F(AppInARoom, StaysThroughQuietAndAShortPauseButNotALongOne) {
  Rooms().KeepAliveInBackground(6);
  // Forty quiet seconds in the foreground and 30 in the background must both be survived; 45 in
  // the background must not.
  driver->Wait(40);
  driver->Pause(30);
  driver->Wait(1);
  EXPECT_TRUE(Rooms().InRoom());
  driver->Pause(45);
  driver->Wait(1);
  EXPECT_FALSE(Rooms().IsConnected());
}

TEST_F(AppInARoom, HasVoiceUntilThePlayerChanges) {
  auto& voice = Use<VoiceClient>();
  voice.Login(NewGuid(), "Rumi");
  driver->Wait(0.5);
  voice.JoinChannel({Rooms().CurrentRoom()->name});
  driver->Wait(0.5);
  EXPECT_EQ(voice.Participants().size(), 1);

  // Both connections belong to the logged-in player, so forgetting the credentials must end them.
  Use<BackendClient>().ForgetCredentials();
  driver->Wait(0.1);
  EXPECT_EQ(voice.LoginState(), VoiceLoginState::kLoggedOut);
  EXPECT_FALSE(Rooms().IsConnected());
}

}  // namespace
}  // namespace orlimar
