/*
 * Tests signing in as a guest, through the dialog and through the older PlayfabController. The
 * tests drive the app by taps and waits, then compare what the session says with what the client
 * and the server hold. Network changes come before the action they are meant to disturb, and
 * values checked after a restart must have survived it. Balances follow from a guest's 2000 coins
 * and a single bonus of 5000.
 */
#include "account/account_fixture.hpp"
#include "account/coins/coin_bridge.hpp"
#include "account/legacy/controller.hpp"
#include "account/login/authentication.hpp"
#include "base/files.hpp"
#include "platform/device/device_identity.hpp"
#include "services/presence/online_status_manager.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

using namespace backend;

class Login : public AccountTest {
 protected:
  // Asks for the instance on each call, so a test that restarts the app keeps no reference from
  // before.
  static HazariPlayfabAuthentication& Authentication() { return *HazariPlayfabAuthentication::Instance(); }
  static void PressSignIn() { FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc(); }
};

TEST_F(Login, AGuestWhoStartsOfflineIsLoggedInWhenTheNetworkComes) {
  // The network goes before the scene starts, so the first attempt to log in already finds none.
  driver->SetOnline(false);
  StartScratch();
  int logins = 0;
  const Subscription listener = Authentication().OnLogInWithCustomIdEvent.Subscribe([&] { ++logins; });
  driver->Wait(4);
  EXPECT_EQ(Session().MyPlayfabID, "");
  SetOnline(true);
  driver->Wait(3);
  // Exactly one event: neither a login that never comes nor several piled up while offline would
  // pass.
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(Session().MyPlayfabID, Client().PlayerId());
  EXPECT_TRUE(Session().IsGuest());
  // The whole name has to match, so the number runs from 1000 to 9999.
  EXPECT_THAT(Session().PlayerName(), testing::MatchesRegex("Guest[1-9][0-9]{3}"));
}

TEST_F(Login, SigningInPaysTheBonusOnceAndHoldsAcrossARestart) {
  StartLoggedIn();
  int read = 0;
  // The balance is asked for from inside the event, so a bonus paid only some time after the event
  // could be missed here.
  const Subscription lobby = FacebookLogInByButton::Instance()->OnLogInWithFaceBookEvent.Subscribe([&] {
    PlayfabVirtualCurrency::Instance()->GetAllVirtualCurrency(
        [&](const Inventory& now) { read = *BalanceOf(now, kCoins); });
  });
  // The second press comes while the dialog is open; filling in one form must leave no other
  // dialog behind.
  PressSignIn();
  PressSignIn();
  FillInSignIn("Rina", "secret-1");
  EXPECT_FALSE(driver->Shows("sign_in_dialog"));
  EXPECT_EQ(read, 7000);
  // A press when already signed in must not pay again: 2000 + 5000 = 7000, where a second bonus
  // would make 12000.
  PressSignIn();
  driver->Wait(1);
  const std::string player = Session().MyPlayfabID;
  const std::string token = Session().FacebookToken();
  // The token has to outlive the restart below, yet must not stand in the preferences file as
  // plain text.
  EXPECT_THAT(ReadFile(Use<Folders>().data / Preferences::kFileName).value(), Not(testing::HasSubstr(token)));

  Restart();
  StartLoggedIn();
  EXPECT_EQ(Session().MyPlayfabID, player);
  EXPECT_EQ(Session().FacebookToken(), token);
  EXPECT_EQ(Session().PlayerName(), "Rina");
  EXPECT_EQ(OnServer(kCoins), 7000);
}

TEST_F(Login, ASignUpStepThatRunsAtStartKeepsTheStoredTokenAndName) {
  StartLoggedIn();
  Session().SetFacebookToken("kept");
  Session().SetPlayerName("RINA");
  // Run twice with a token and a name already set: neither may be replaced, and the bonus may be
  // added only once.
  FacebookLogInByButton::Instance()->FirstTimeLogInActivity();
  FacebookLogInByButton::Instance()->FirstTimeLogInActivity();
  Settle();
  EXPECT_EQ(Session().FacebookToken(), "kept");
  EXPECT_EQ(Session().PlayerName(), "RINA");
  EXPECT_EQ(OnServer(kCoins), 7000);
}

TEST_F(Login, ARefusalIsExplainedAndCancellingEndsTheWaitingAnimation) {
  StartLoggedIn();
  bool waiting = false;
  // These two events stand for the waiting animation: the first turns it on and the second must
  // turn it off.
  const Subscription started = Authentication().profileSyncStarted.Subscribe([&] { waiting = true; });
  const Subscription abandoned = Authentication().profileSyncAbandoned.Subscribe([&] { waiting = false; });
  PressSignIn();
  // Three characters are below the minimum of six, so the dialog explains itself and the wait goes
  // on until the cancel.
  FillInSignIn("Rina", "abc");
  EXPECT_TRUE(driver->Shows("A password has 6 to 128 characters."));
  EXPECT_TRUE(waiting);
  driver->Tap("sign_in_cancel");
  driver->Wait(2);
  EXPECT_FALSE(waiting);
  EXPECT_TRUE(Session().IsGuest());
}

TEST_F(Login, ASignInThatLosesTheNetworkBeforeItsLoginEndsWhenItComesBack) {
  StartLoggedIn();
  const std::string guest = Client().PlayerId();
  PressSignIn();
  FillInSignIn("Rina", "secret-1");
  const std::string rina = Client().PlayerId();
  // Logging in by the device id puts the client back on the guest's account while the session has
  // been through the sign-in. The assertion stops the test if that start is not reached.
  Ask(Client(), LoginWithCustomId{Use<DeviceIdentity>().deviceId});
  ASSERT_EQ(Client().PlayerId(), guest);

  SetOnline(false);
  // Asked for without a network, this login has to finish by itself after the reconnect, as
  // nothing presses the button again.
  Authentication().LogInWithFacebookID();
  driver->Wait(2);
  SetOnline(true);
  Settle();
  EXPECT_EQ(Client().PlayerId(), rina);
}

TEST_F(Login, ARejectedTokenAsksForTheSignInAgain) {
  StartScratch();
  // Stored before the restart, so that the next start finds a token the server will refuse.
  Session().SetFacebookToken("expired");
  Restart();
  StartScratch();
  driver->Until(3, "sign_in_dialog");
  // The refused token must not be covered up by a quiet guest login while the dialog is waiting.
  EXPECT_FALSE(Client().IsLoggedIn());
  FillInSignIn("Rina", "secret-1");
  EXPECT_TRUE(Client().IsLoggedIn());
}

TEST_F(Login, CancellingTheSignInThatARejectedTokenAsksForLogsInAsTheDevicesGuest) {
  StartScratch();
  Session().SetFacebookToken("expired");
  Restart();
  Prefs().SetInt("currentSelectedLanguageNo", 0);
  StartAt(scene::kLobby);
  driver->Until(5, "sign_in_dialog");
  EXPECT_FALSE(driver->Shows("sign_in"));
  driver->Tap("sign_in_cancel");
  Settle();
  EXPECT_TRUE(IsLoggedInAndOnline(Session()));
  EXPECT_TRUE(Session().IsGuest());
  EXPECT_EQ(Session().MyPlayfabID, Client().PlayerId());
  EXPECT_TRUE(driver->Shows("sign_in")) << "the lobby offers the sign-in to its guest";

  // A second start shows that cancelling had a lasting effect: if the refused token were still in
  // use, the dialog would come up again.
  Restart();
  StartLoggedIn();
  EXPECT_FALSE(driver->Shows("sign_in_dialog"));
  EXPECT_EQ(Session().MyPlayfabID, Client().PlayerId());
}

TEST_F(Login, ANewFriendIsListedAndWatchedThoughPresenceIsConnected) {
  StartLoggedIn();
  // Presence is connected first with no friends, so the new friend has to be added to a running
  // connection.
  OnlineStatusManager::Instance()->Connect(Session().MyPlayfabID, {});
  Ask(Other(), SetDisplayName{"KARIM"});
  // The second number, 31, is the one the friend list shows as the avatar.
  Ask(Other(), SetContactEmail{"4|31|@players.invalid"});
  Settle();
  ASSERT_TRUE(OnlineStatusManager::Instance()->IsConnected());

  const std::string id = Other().PlayerId();
  Profile().AddFriend(id);
  Profile().SetPlayerLikeCount(id);
  Settle();
  EXPECT_THAT(Session().MyFriendList, testing::ElementsAre(id));
  EXPECT_EQ(Session().MyFriendListInfo.at(id).DisplayName, "KARIM");
  EXPECT_EQ(Session().MyFriendListInfo.at(id).AvatarIndex, 31);
  EXPECT_EQ(OnlineStatusManager::Instance()->Friends().at(0).friendId, id);
  // The like is counted on the other player's account, so that player's own client is asked.
  EXPECT_EQ(Ask(Other(), GetInventory{}).currencies.at(kLikes), 1);
}

TEST_F(Login, TheOlderControllerReadsTheGuestsProfileAndSendsOrRecordsCoins) {
  StartLoggedIn();
  Ask(Client(), SetDisplayName{"RINA"});
  Ask(Client(), SetContactEmail{"4|31|@players.invalid"});
  PlayfabController& controller = *PlayfabController::Instance();
  controller.LogInWithCustomID();
  Settle();
  EXPECT_EQ(Prefs().GetString(PlayfabController::PLAYER_NAME), "RINA");
  // The older controller takes the first number of the code, 4, and not the current avatar, 31.
  EXPECT_EQ(Prefs().GetInt(PlayfabController::PROFILE_PIC_INDEX), 4);

  CoinSystemUtilities& bridge = *CoinSystemUtilities::Instance();
  // While online both amounts go straight to the server: 2000 + 500 - 100 = 2400.
  controller.AddCoinInServer(bridge.AmountSlot(500));
  controller.DeductCoinInServer(bridge.AmountSlot(100));
  Settle();
  EXPECT_EQ(driver->Coins(), 2400);

  SetOnline(false);
  controller.AddCoinInServer(bridge.AmountSlot(25));
  controller.DeductCoinInServer(bridge.AmountSlot(10));
  SetOnline(true);
  // The two offline amounts were only recorded. Sending them needs the network back, and gives
  // 2400 + 25 - 10 = 2415.
  bridge.CheckForSavedCoinData();
  EXPECT_EQ(OnServer(kCoins), 2415);
}

TEST_F(Login, TheOlderControllerLinksInOneRoundAndKeepsUserDataPrivate) {
  StartLoggedIn();
  const std::string guest = Client().PlayerId();
  PlayfabController& controller = *PlayfabController::Instance();
  int rounds = 0;
  const Subscription listener = controller.OnLoggedInEvent.Subscribe([&] { ++rounds; });
  controller.FaceBookLogIn();
  FillInSignIn("Rina", "secret-1");
  driver->Wait(3);
  EXPECT_EQ(rounds, 1);
  // Linking keeps the guest's account, so the id stays the same while the balance grows to 7000.
  EXPECT_EQ(controller.PlayFabID, guest);
  EXPECT_EQ(driver->Coins(), 7000);

  Ask(Other(), SetUserData{{{"Name", "Karim"}}});
  TextMap own;
  // Starts with an entry, so that an empty map at the end proves the callback ran and was given
  // nothing.
  TextMap others{{"not", "answered"}};
  controller.GetPlayerInfo([&](const TextMap& data) { own = data; });
  controller.GetPlayerInfo([&](const TextMap& data) { others = data; }, Other().PlayerId());
  Settle();
  EXPECT_EQ(own["Name"], "Rina");
  EXPECT_TRUE(others.empty());

  // The link is refused now, so this goes by a fresh login.
  controller.FaceBookLogIn();
  driver->Wait(4);
  EXPECT_EQ(rounds, 2);
  // The second round logs in to an account that already had its bonus, so the balance stays at
  // 7000.
  EXPECT_EQ(OnServer(kCoins), 7000);
  EXPECT_FALSE(Session().IsGuest());
}

}  // namespace
}  // namespace orlimar
