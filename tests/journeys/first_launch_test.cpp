/*
 * Restarts the app on the same device to see what a guest meets at later launches: the login panel
 * comes once, after the tutorial, and the coins return from the server.
 */
#include "base/files.hpp"
#include "platform/device/device_identity.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using FirstLaunch = AppTest;

TEST_F(FirstLaunch, TheLoginPanelOutwaitsTheTutorialAndIsOfferedOnce) {
  Start();
  driver->Until(10, scene::kHazariOffline);
  EXPECT_FALSE(driver->Shows("login_panel"));

  Restart();
  Start();
  driver->Until(10, scene::kLobby);
  driver->TapWhenReady(1, "login_later");

  Restart();
  Start();
  driver->Until(10, scene::kLobby);
  EXPECT_FALSE(driver->Shows("login_panel"));
}

TEST_F(FirstLaunch, AGuestWhoseWalletKeyIsLostGetsTheCoinsBackFromTheServer) {
  StartAt(scene::kLobby);
  driver->Wait(10);
  driver->SetCoins(7300);
  const auto file = Use<Folders>().data / DeviceIdentity::kFileName;
  // Leaves only the device id in the file, so the wallet key is gone while the server still knows
  // the guest. False means the write succeeded.
  ASSERT_FALSE(WriteFileSafely(file, Use<DeviceIdentity>().deviceId));

  Restart();
  StartAt(scene::kLobby);
  driver->Wait(10);
  EXPECT_EQ(driver->Coins(), 7300);
}

}  // namespace
}  // namespace orlimar
