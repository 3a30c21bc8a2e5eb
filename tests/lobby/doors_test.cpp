/*
 * Tests how the lobby's doors and table buttons lead into a game: which balance, name, sync and
 * network each needs, and what is stored for the match. A test sets coins, connection or
 * preferences, presses nodes by name, and then reads the scene asked for, the current game profile
 * and the stored preferences. The last tests follow the way back, where the balance shown counts
 * up from the one stored before the match. Those that need the lobby to open with given coins and
 * preferences leave it first and open it again.
 */
#include "base/text.hpp"
#include "lobby/lobby_fixture.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/profiles/environment_profiles.hpp"

namespace orlimar {
namespace {

// The tables are empty scenes here: only the way in is under test.
class DoorsTest : public LobbyTest {
 protected:
  // The scenes are registered before the lobby opens, so that a press on a door finds one to load.
  // OpenLobby leaves a named, synchronised player behind, and each test starts from there.
  DoorsTest() {
    for (const char* name : {scene::kMatchMaking, scene::kHazariOffline, scene::kNineCardOffline, scene::kTeenPatti,
                             scene::kPoker, scene::kRummy, scene::kAndarBahar}) {
      GetStage().scenes.Register(name, [](Node&) {});
    }
    OpenLobby();
  }
  // Looked up anew at each call, so it follows whichever game the last press chose.
  static GameProfile& Profile() { return *GameProfileSystem::Instance()->GetCurrentGameProfile(); }
};

TEST_F(DoorsTest, EachSmallDoorOpensAtItsLeastBalanceAndNotOneCoinBelow) {
  const struct {
    const char *door, *scene, *event;
    int least;
  } cases[] = {{"door_teen_patti", scene::kTeenPatti, "teen_pattie_match_start", 5000},
               {"door_poker", scene::kPoker, "poker_match_start", 5000},
               {"door_rummy", scene::kRummy, "indian_rummy_match_start", 20},
               {"door_andar_bahar", scene::kAndarBahar, "andarbahar_match_start", 500}};
  // For poker, 4999 coins must be refused and 5000 let in. Each door has an event name of its own,
  // so a count of one also shows that the refused press logged nothing. The balance stays at the
  // least amount because opening a table takes no coins.
  for (const auto& [door, table, event, least] : cases) {
    SCOPED_TRACE(door);
    driver->SetCoins(least - 1);
    Press(door);
    EXPECT_TRUE(driver->Shows("Not enough balance."));
    EXPECT_EQ(SceneAskedFor(), scene::kLobby);

    driver->SetCoins(least);
    Lobby().SetCoinAndProfileSync(true);
    Press(door);
    EXPECT_EQ(SceneAskedFor(), table);
    EXPECT_EQ(CountOf(event), 1);
    EXPECT_EQ(driver->Coins(), least);
    Return();
    // The lobby has just been opened anew. A guest's name would make the next door ask for a name
    // instead of opening.
    PlayfabConstants::Instance()->SetPlayerName("Mira");
  }
}

TEST_F(DoorsTest, AnOnlineTableNeedsTheSyncAndTheFeeAndPreparesTheMatch) {
  // A leftover from an earlier table, which entering a new one has to clear.
  Prefs().SetInt("ninecard_coin_last_saved_table", 40);
  driver->SetCoins(25);
  Press("door_nine_card");
  // 25 coins are enough for table_25, so only the missing sync can refuse it. Once the sync is
  // done, table_50 fails on the balance alone. Neither refusal may leave a game to load behind.
  Lobby().SetCoinAndProfileSync(false);
  Press("table_25");
  EXPECT_TRUE(driver->Shows("Wait for profile sync"));
  Lobby().SetCoinAndProfileSync(true);
  Press("table_50");
  EXPECT_TRUE(driver->Shows("Not enough balance!"));
  EXPECT_FALSE(Prefs().HasKey("gameToLoad"));

  Press("table_25");
  EXPECT_EQ(SceneAskedFor(), scene::kMatchMaking);
  EXPECT_EQ(Profile().perHandCost, 25);
  EXPECT_EQ(EnvironmentProfileSystem::Instance()->GetCurrentEnvironmentProfile()->NineCardGameCost, 25);
  EXPECT_EQ(Prefs().GetString("gameToLoad"), "Ninecard");
  EXPECT_EQ(Prefs().GetString("LastPlayedGame"), "NineCard");
  // This is the balance before the match, from which the lobby later counts up the winnings. The
  // fee equals the whole balance here and is not taken on entry.
  EXPECT_EQ(Prefs().GetInt("PlayerInitialBalance"), 25);
  EXPECT_FALSE(Prefs().HasKey("ninecard_coin_last_saved_table"));
  EXPECT_EQ(driver->Coins(), 25);
}

TEST_F(DoorsTest, TheArrowsStopAtBothEndsAndPlayEntersTheirTable) {
  const auto offlineCost = [] {
    return GameProfileSystem::Instance()->GetProfileEntryCost(GameType::HAZARI, TableType::OFFLINE);
  };
  Press("door_hazari");
  driver->Tap("cost_down");
  EXPECT_EQ(offlineCost(), 250);
  // The cost must stay at the top however often the arrow is pressed. If presses past the end were
  // counted, three steps down would not bring it from 10000 to 1000.
  for (int i = 0; i < 7; ++i) driver->Tap("cost_up");
  EXPECT_EQ(offlineCost(), 10000);
  for (int i = 0; i < 3; ++i) driver->Tap("cost_down");
  Press("play");
  EXPECT_EQ(SceneAskedFor(), scene::kMatchMaking);
  EXPECT_EQ(Profile().entryCost, 1000);
}

TEST_F(DoorsTest, AGuestIsAskedForANameWhileOnlineAndByThePrivateTableAlways) {
  int asked = 0;
  // Counting takes the place of opening the name panel, so nothing covers the doors between
  // presses.
  Lobby().doors.namePanelWanted.Rebind(Lobby(), [&asked] { ++asked; });
  // The word stands in the middle and in mixed case, so the check for a guest can rely on neither
  // position nor case.
  PlayfabConstants::Instance()->SetPlayerName("myGuEst12");
  for (const char* door : {"door_hazari", "door_nine_card", "door_andar_bahar", "private_table"}) Press(door);
  EXPECT_EQ(asked, 4);
  driver->SetOnline(false);
  Press("private_table");
  Press("door_hazari");
  EXPECT_EQ(asked, 5);
  EXPECT_TRUE(driver->CanTap("table_250"));
}

TEST_F(DoorsTest, PlayOfflineKeepsItsOwnGamesFeeButNeverTheOthers) {
  const auto playOffline = [this](const char* door, const char* table) {
    Return();
    for (const char* button : {door, table, "play_offline"}) Press(button);
  };
  // Leaves a fee of 100 per hand in the profile. Playing offline from table_10 must keep that 100
  // rather than take 10, and Hazari must start with an entry cost of 0.
  Press("door_nine_card");
  Press("table_100");
  driver->SetOnline(false);

  playOffline("door_nine_card", "table_10");
  EXPECT_EQ(SceneAskedFor(), scene::kNineCardOffline);
  EXPECT_EQ(Profile().perHandCost, 100);

  playOffline("door_hazari", "table_250");
  EXPECT_EQ(SceneAskedFor(), scene::kHazariOffline);
  EXPECT_EQ(Profile().gameType, GameType::HAZARI);
  EXPECT_EQ(Profile().entryCost, 0);
}

TEST_F(DoorsTest, WithoutANetworkAndarBaharStaysShutAndPracticeIsFree) {
  driver->SetOnline(false);
  Press("door_andar_bahar");
  EXPECT_FALSE(driver->CanTap("play_offline"));
  for (const char* button : {"okay", "door_offline", "offline_nine_card"}) Press(button);
  EXPECT_EQ(SceneAskedFor(), scene::kNineCardOffline);
  EXPECT_EQ(Profile().entryCost + Profile().perHandCost, 0);
  // No theme is chosen for a practice game, which leaves the table to draw one for itself.
  EXPECT_EQ(EnvironmentProfileSystem::Instance()->GetCurrentEnvironmentProfile(), nullptr);
}

TEST_F(DoorsTest, WinningsAreCountedUpOnceAndNotPaidAgain) {
  // The account already holds 2000, so the label climbs by 600 while the coins themselves do not
  // change. The first call uses up the stored balance, and the second finds nothing to count.
  Prefs().SetInt("PlayerInitialBalance", 1400);
  Prefs().SetString("LastPlayedGame", "Hazari");
  Lobby().PlayerTotalWinningAmount();
  EXPECT_TRUE(Lobby().XpShouldWait);
  EXPECT_EQ(driver->TextOf("coins_amount"), "1400");
  driver->Wait(3);
  EXPECT_EQ(driver->TextOf("coins_amount"), "2000");
  EXPECT_EQ(driver->Coins(), 2000);
  Lobby().PlayerTotalWinningAmount();
  EXPECT_FALSE(Lobby().XpShouldWait);
}

// The numbers that the balance shows, each once, over that many frames.
std::vector<int> BalancesShown(Driver& driver, int frames, std::vector<int> shown = {}) {
  for (int frame = 0; frame < frames; ++frame) {
    driver.RunFrame();
    const Node* coins = driver.Find("coins_amount");
    if (coins && (shown.empty() || coins->ShownText() != std::to_string(shown.back()))) {
      shown.push_back(ParseInt(coins->ShownText().value_or("")).value_or(-1));
    }
  }
  return shown;
}

// Sampled frame by frame, as the lobby opens after a won match: the balance never seems to fall.
TEST_F(DoorsTest, WinningsCountUpFromTheBalanceBeforeTheMatchToTheBalanceAfter) {
  // The coins and preferences must be in place before the lobby opens, because the first number it
  // shows is under test: 1000, without a glimpse of 1600.
  Leave();
  driver->SetCoins(1600);
  Prefs().SetInt("ShowXpAnim", 1);
  Prefs().SetInt("PlayerInitialBalance", 1000);
  Prefs().SetString("LastPlayedGame", "Hazari");
  driver->Open(scene::kLobby);
  const std::vector<int> shown = BalancesShown(*driver, 300);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 1000) << testing::PrintToString(shown);
  EXPECT_EQ(shown.back(), 1600);
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
  EXPECT_GE(std::ranges::min(shown), 1000);
  EXPECT_LE(std::ranges::max(shown), 1600);
}

// A table left after a match often hands the lobby over under an advert: the coins fly once the player can see them.
TEST_F(DoorsTest, WinningsCountUpOnceTheAdvertOverTheLobbyHasClosed) {
  Leave();
  driver->SetCoins(1600);
  Prefs().SetInt("ShowXpAnim", 1);
  Prefs().SetInt("PlayerInitialBalance", 1000);
  Prefs().SetString("LastPlayedGame", "Hazari");
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(AdManager::Instance()->CoversScreen());
  driver->Open(scene::kLobby);
  std::vector<int> shown = BalancesShown(*driver, 500);
  EXPECT_EQ(shown, std::vector<int>{1000});
  driver->Tap("close_advert");
  // The first sequence is carried on, so the sorted check spans the closing of the advert. More
  // than three numbers mean that the balance counted up instead of jumping from 1000 to 1600.
  shown = BalancesShown(*driver, 300, shown);
  EXPECT_GT(shown.size(), 3u) << testing::PrintToString(shown);
  EXPECT_EQ(shown.back(), 1600);
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
}

}  // namespace
}  // namespace orlimar
