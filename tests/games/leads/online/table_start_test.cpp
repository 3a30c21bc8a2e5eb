/*
 * Covers the way into an online table and out of it: who the start waits for, when the fee is
 * taken, and where the player ends up if play cannot begin or is broken off. Gather followed by
 * OpenTable leaves room to change something before the table loads, while SitDown is used where
 * the start itself is not in question. The tests on EitherOnlineGameTest run once for each game
 * and take the fee from Fee, so their sums hold for both.
 */
#include "lobby/lobby_scene.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {
namespace {

using OnlineStartTest = OnlineTableTest;

class EitherOnlineGameTest : public OnlineTableTest, public testing::WithParamInterface<GameType> {
 protected:
  int Fee() const { return GetParam() == GameType::HAZARI ? kHazariFee : kNineCardFee; }
};

INSTANTIATE_TEST_SUITE_P(Games, EitherOnlineGameTest, testing::Values(GameType::HAZARI, GameType::NINE_CARD));

TEST_F(OnlineStartTest, TheMasterWaitsForEveryoneToLoad) {
  Gather(GameType::HAZARI, 3);
  OpenTable();
  mates.front().StartTable();
  driver->Wait(3);
  EXPECT_TRUE(driver->Shows("Waiting for players"));

  // Two of the three people had loaded until now, and this was the one still missing.
  mates.back().StartTable();
  driver->Until(0.5, "card:back");
  EXPECT_FALSE(driver->Shows("Waiting for players"));
  driver->Until(5, "guest mode");
}

TEST_F(OnlineStartTest, AMasterWhoLeavesDuringLoadingChangesNoSeatAndTheNextOneStarts) {
  Gather(GameType::HAZARI, 3, 1);
  mates.front().rooms.LeaveRoom();
  OpenTable();
  driver->Wait(8);
  EXPECT_TRUE(driver->Shows("loading_anim"));
  mates.back().rooms.StartTable();

  const GameRecord record = PressReady();
  const std::vector<Sight> sights = driver->Look();
  // The player is still in room seat 1 although seat 0 has left. Finding each card of that hand
  // exactly once on the screen shows that the seats did not move up.
  for (const Card card : record.HandOf(1)) {
    EXPECT_EQ(std::ranges::count(sights, "card:" + CardName(card), &Sight::name), 1) << CardName(card);
  }
  EXPECT_NE(TextIn(Logged("hazari_round_start").at(0), "playerThreePlayingCards"), "");
}

TEST_P(EitherOnlineGameTest, WithoutCardsTheOfflineTableTakesOverForTheFeeAlreadyPaid) {
  Gather(GetParam(), 2, 1);
  OpenTable();
  // The mate never starts the table, so no cards come. After 13 seconds the online scene is still
  // open, and the offline one must follow within 5 more.
  driver->Wait(13);
  EXPECT_EQ(driver->Scene(), ConfigOf(GetParam()).SceneName);
  EXPECT_EQ(driver->Coins(), kCoins - Fee());

  driver->Until(5, ConfigOf(GetParam()).OfflineSceneName);
  driver->TapWhenReady(15, "play");
  EXPECT_FALSE(Rooms().InRoom());
  EXPECT_EQ(driver->Coins(), kCoins - Fee());
}

TEST_P(EitherOnlineGameTest, AShortWalletPaysNothingAndGoesToTheLobby) {
  // The wallet is one coin short of the fee, the nearest amount that must be refused.
  SitDown(GetParam(), 1, 0, Fee() - 1);
  driver->Until(1, "Not enough balance");
  driver->Until(4, scene::kLobby);
  EXPECT_EQ(driver->Coins(), Fee() - 1);
  EXPECT_FALSE(Rooms().InRoom());
}

TEST_P(EitherOnlineGameTest, TheLobbyShowsTheBalanceThatTheTableWasLeftWith) {
  SitDown(GetParam(), 4);
  PressReady();
  driver->Wait(3);
  const int left = driver->Coins();
  // Without this the comparisons below could pass on a balance that had never changed.
  EXPECT_NE(left, kCoins) << "no coin moved";
  Prefs().SetInt("currentSelectedLanguageNo", 0);
  GetStage().scenes.Register(scene::kLobby, BuildLobbyScene);
  driver->PressKey(Key::kEscape);
  driver->TapWhenReady(2, "Yes");
  driver->Until(5, scene::kLobby);
  ASSERT_TRUE(driver->WaitUntil(10, [] { return LobbyUIManager::Instance()->GetCoinAndProfileSync(); }));
  // The wait lets a late sync finish, so that an old balance written over the new one would be
  // noticed.
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), left) << "in the lobby";
  EXPECT_EQ(OnServer(backend::kCoins), left) << "on the server";
}

TEST_P(EitherOnlineGameTest, ALinkLostWhileLoadingCostsNoFee) {
  Gather(GetParam());
  // The link goes before the table opens, so the fee must not be taken on the way back to the
  // lobby.
  Rooms().Disconnect();
  OpenTable();
  driver->Until(4, scene::kLobby);
  EXPECT_EQ(driver->Coins(), kCoins);
}

TEST_P(EitherOnlineGameTest, LessTimeInTheBackgroundIsAllowedOncePlayHasBegun) {
  SitDown(GetParam());
  driver->Pause(20);
  PressReady();
  // Before play 20 seconds away were allowed. Now 6.9 are still accepted and 7.1 are not, which
  // puts the limit between them.
  driver->Pause(6.9);
  driver->Wait(5);
  EXPECT_EQ(driver->Scene(), ConfigOf(GetParam()).SceneName);

  driver->Pause(7.1);
  driver->Wait(0.5);
  // Both games go back to the lobby, but only Hazari shows the notice.
  EXPECT_EQ(driver->Shows("session timeout"), GetParam() == GameType::HAZARI);
  driver->Until(5, scene::kLobby);
}

}  // namespace
}  // namespace orlimar
