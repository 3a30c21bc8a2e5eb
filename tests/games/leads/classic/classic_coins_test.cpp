/*
 * Follows a player's coins through classic Hazari and nine card tables, from sitting down to the
 * prize, the rematch or the way out. The fixtures seat the player with a chosen cost and wallet,
 * then hand final results straight to the table's UI manager instead of playing the cards. Wallet,
 * stored pot, shown texts and reported events are then compared at set moments, so the waits are
 * part of what is tested.
 */
#include "games/leads/classic/hazari/hazari_match.hpp"
#include "games/leads/classic/nine_card/nine_card_ui_manager.hpp"
#include "services/adverts/house_adverts.hpp"
#include "services/game_constants.hpp"
#include "support/classic_table_fixture.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar::leads {
namespace {

using Value = EventParameter::Value;
constexpr const char* kPotKey = NineCardConstants::NINE_CARD_TABLE_COIN_SAVE_KEY;

class ClassicHazari : public ClassicTableTest {
 protected:
  void SitDown(int cost, int coins, TableType type = TableType::OFFLINE) {
    ClassicTableTest::SitDown({GameType::HAZARI, type, cost}, coins);
    // Four seconds let the table settle before a test acts; the wait also counts towards the
    // session time.
    driver->Wait(4);
  }
  void EndDealAt(const std::vector<int>& totals) {
    // The callback stands for the deal going on, so dealsRecorded shows how often the score card
    // let it.
    HazariUiManager::Instance()->ShowScoreCardAfterAllRound(totals, [this] { ++dealsRecorded; });
  }
  void LoseAndAskForMore() {
    // Seat 1 has passed a thousand and the player has not, so the match is over and lost.
    EndDealAt({990, 1005, 400, 300});
    driver->Wait(2.2);
    driver->Tap("new_game");
    driver->Wait(1);
  }
  static int Visits() { return SceneLoader::Instance()->GetLoadCountByScene(scene::kHazariClassic); }

  int dealsRecorded = 0;
};

TEST_F(ClassicHazari, ASharedTopTotalWinsAndTheCardWaitsForTheCoins) {
  SitDown(500, 100);
  EndDealAt({1000, 1000, 600, 200});
  // The wallet holds the prize at once: 100 + 4 * 500 = 2100. The player shares the top total of
  // 1000 with seat 1 and still wins. The score card comes later, after the coins have been shown.
  EXPECT_EQ(driver->Coins(), 2100);
  driver->Wait(1.2);
  EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"+2000", "+12"}));
  EXPECT_FALSE(driver->Shows("score_card"));
  driver->Wait(2);
  EXPECT_EQ(driver->Get("row_1").Find("row_name")->ShownText(), "You");
  EXPECT_EQ(Reported("hazari_match_complete", "status"), Value("Win"));
}

TEST_F(ClassicHazari, TheScoreCardNamesThePlayerInTheirLanguage) {
  // Set before the scene opens, so that the table is built in that language.
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  SitDown(500, 100);
  EndDealAt({100, 20, 0, 0});
  driver->Until(5, "score_card");
  driver->Wait(1);
  EXPECT_EQ(driver->Get("row_1").Find("row_name")->ShownText(), "আপনি");
}

// The card lends its button places to buttons of its own, and sits where a board with buttons sits: whole on the
// canvas.
TEST_F(ClassicHazari, TheScoreCardAndItsButtonLieWholeOnTheCanvas) {
  SitDown(500, 100);
  EndDealAt({100, 20, 0, 0});
  driver->Until(5, "score_card");
  driver->Wait(1.5);
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize);
  for (const char* name : {"okay", "ribbon"}) {
    const Node& node = driver->Get(name);
    // The part inside the canvas equals the whole only when nothing sticks out.
    const Rect bounds = node.ToCanvas().Bounds(node.Size());
    EXPECT_EQ(canvas.Intersection(bounds), bounds) << name;
  }
}

// A tap on the card's way in, once the button's middle is on the canvas, lands on a moving card and does nothing.
TEST_F(ClassicHazari, TheGameOverButtonsAnswerOnlyOnceTheCardHasArrived) {
  SitDown(500, 1000);
  EndDealAt({990, 1005, 400, 300});
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize);
  for (const char* button : {"new_game", "home"}) {
    ASSERT_TRUE(driver->WaitUntil(5, [&] {
      const Node* node = driver->Find(button);
      return node && canvas.Contains(node->CanvasPosition());
    }));
    const Vec2 onTheWay = driver->Get(button).CanvasPosition();
    driver->Tap(onTheWay);
    // Proves that the card was still on its way at the tap. If it had stopped, the unchanged coins
    // below would show nothing about moving buttons.
    EXPECT_NE(driver->Get(button).CanvasPosition(), onTheWay) << button;
  }
  driver->Wait(2);
  EXPECT_EQ(driver->Coins(), 1000);
  EXPECT_EQ(SceneLoader::Instance()->GetCurrentSceneName(), scene::kHazariClassic);
  driver->Tap("new_game");
  // The rematch takes its 500 at the tap, while the earlier taps on the moving card left the
  // wallet at 1000.
  EXPECT_EQ(driver->Coins(), 500);
}

TEST_F(ClassicHazari, AThousandBehindAnotherSeatLoses) {
  SitDown(500, 100);
  // Both are past a thousand, so the higher total decides: 1090 beats 1005 and the player comes
  // second. With no prize to show, the card is up after 1.1 seconds.
  EndDealAt({1005, 1090, 400, 300});
  driver->Wait(1.1);
  EXPECT_TRUE(driver->Shows("score_card"));
  driver->Wait(1);
  EXPECT_TRUE(driver->Shows("Game Over"));
  EXPECT_EQ(driver->Coins(), 100);
  EXPECT_EQ(Reported("hazari_match_complete", "player1Position"), Value(2));
}

TEST_F(ClassicHazari, LeavingAPaidTableAfterItsMatchCostsNothing) {
  SitDown(500, 1000, TableType::GOA);
  EndDealAt({1005, 1090, 400, 300});
  driver->Until(5, "score_card");
  // Once the match is over, the way out is the plain question with yes, not the exit panel that
  // names a cost.
  driver->PressKey(Key::kEscape);
  driver->Wait(1);
  EXPECT_FALSE(driver->Shows("exit_panel"));
  driver->Tap("yes");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 1000);
}

// A wallet smaller than the cost of leaving is emptied, and the server's balance with it: no debt is left for the
// lobby to repair with more coins than the player had.
TEST_F(SyncedLobbyTest, LeavingAPaidHazariTableNeverLeavesMoreCoinsThanBefore) {
  OpenLobby();
  driver->SetCoins(92);
  GameProfileSystem::Instance()->SetCurrentProfile(GameType::HAZARI, TableType::GOA);
  // The cost is set on the current profile, so the profile has to be chosen first and the scene
  // opened after.
  GameProfileSystem::Instance()->GetCurrentGameProfile()->entryCost = 250;
  driver->Open(scene::kHazariClassic);
  driver->Until(5, "seat_0");
  driver->TapWhenReady(5, "back");
  driver->TapWhenReady(2, "exit_yes");
  driver->Until(5, scene::kLobby);
  // Gives the lobby time to act on the balance. Taking 250 from 92 would leave -158, but both
  // sides must stay at 0.
  driver->Wait(5);
  EXPECT_EQ(driver->Coins(), 0);
  EXPECT_EQ(OnServer(backend::kCoins), 0);
}

// Deriving from the controller lets a test add a finished deal's totals and run the final
// calculation without a match being played.
struct EndedMatch : HazariGameController {
  using HazariGameController::HazariGameController;
  void Report(std::map<int, int> totals) {
    gameDatas.emplace_back().scoreOfAllPlayers = std::move(totals);
    FinalScoreCalculation();
  }
};

TEST_F(ClassicHazari, TheResultEventAgreesWithTheScoreCard) {
  SitDown(500, 100);
  HazariUiManager& ui = *HazariUiManager::Instance();
  // The player passes a thousand but stays behind 1090, so exactly one loss is reported and no
  // win.
  ui.node.AddComponent<EndedMatch>(*HazariGame::Instance(), ui.table).Report({{0, 1005}, {1, 1090}, {2, 0}, {3, 65}});
  EXPECT_EQ(CountOf("hazari_classic_match_lose"), 1);
  EXPECT_EQ(CountOf("hazari_classic_match_win"), 0);
  EXPECT_EQ(CountOf("hazari_classic_match_score"), 1);
}

TEST_F(ClassicHazari, TheCornersComeBackWithTheCardAndFlightsEndWithTheTable) {
  SitDown(500, 100);
  // The scores button is needed again right after the card closes, so the second round fails if
  // the corners do not come back.
  for (const char* button : {"scores", "close_scores", "scores", "close_scores", "back"}) {
    driver->Tap(button);
    driver->Wait(1.2);
  }
  ASSERT_TRUE(driver->CanTap("yes"));
  driver->Tap("no");
  driver->Wait(1.2);
  driver->Tap("play");
  driver->Wait(0.6);
  // The scene changes 0.6 seconds after play. The long wait that follows gives leftover flights
  // time to report a lead, and none may.
  driver->Open(scene::kLobby);
  driver->Wait(25);
  EXPECT_FALSE(HazariUiManager::Instance());
  EXPECT_EQ(CountOf("hazari_classic_lead_complete"), 0);
}

TEST_F(ClassicHazari, ACardOpenedDuringTheDealGoesOnOnlyOnce) {
  SitDown(0, 100);
  driver->Tap("scores");
  driver->Wait(1.2);
  EXPECT_TRUE(driver->CanTap("close_scores"));
  EndDealAt({100, 200, 60, 0});
  auto& okay = dynamic_cast<Button&>(driver->Get("okay"));
  // Both clicks go to the button object itself, with no waiting between them, and still just one
  // deal may be recorded.
  okay.Click();
  okay.Click();
  driver->Wait(2);
  EXPECT_EQ(dealsRecorded, 1);
  EXPECT_FALSE(driver->Shows("score_card"));
  EXPECT_TRUE(driver->CanTap("settings"));
}

TEST_F(ClassicHazari, OnlyAWholeAdvertPaysForTheNextMatch) {
  SitDown(500, 300);
  LoseAndAskForMore();
  // The first advert is broken off after a second and pays nothing, as the check at the start of
  // the second pass shows. The second runs its full length.
  for (const double watched : {1, HouseAdverts::kRewardedSeconds + 1}) {
    EXPECT_EQ(driver->Coins(), 300);
    driver->Tap("watch_ad");
    driver->Wait(watched);
    if (driver->CanTap("close_advert")) driver->Tap("close_advert");
    driver->Wait(4);
  }
  // 300 + 2000 from the advert - 500 for the next match = 1800. The scene has been loaded twice,
  // since the rematch opens it anew.
  EXPECT_EQ(driver->Coins(), 1800);
  EXPECT_EQ(Visits(), 2);
}

TEST_F(ClassicHazari, TheBackKeyLeavesWhenOutOfCoins) {
  SitDown(500, 300);
  LoseAndAskForMore();
  driver->PressKey(Key::kEscape);
  EXPECT_TRUE(IsOffToLobby());
  EXPECT_EQ(driver->Coins(), 300);
}

TEST_F(ClassicHazari, LeavingAnotherKindOfTableCostsItsEntry) {
  SitDown(1000, 1200, TableType::GOA);
  driver->Tap("back");
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("exit_cost"), "1000 $");
  // The time away counts as well: 4 seconds of sitting down, 1 of waiting and 85 paused make 90,
  // reported as 1.5 minutes.
  driver->Pause(85);
  driver->Tap("exit_yes");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 200);
  EXPECT_NEAR(std::stod(std::get<std::string>(Reported("hazari_session_time", "sessionTime"))), 1.5, 0.05);
}

class ClassicNineCard : public ClassicTableTest {
 protected:
  void SitDown(int stake, int coins) {
    // The stake is passed as both the entry cost and the last table value.
    ClassicTableTest::SitDown({GameType::NINE_CARD, TableType::OFFLINE, stake, stake}, coins);
    driver->Wait(2);
  }
  void EndGame(std::vector<int> leadsWon) {
    NineCardUiManager::Instance()->EndCurrentGame(leadsWon, [] {});
    driver->Wait(2.1);
  }
};

TEST_F(ClassicNineCard, AStoredPotIsPlayedForAtTheNextPaidVisit) {
  Prefs().SetInt(kPotKey, 300);
  SitDown(100, 1000);
  // The stored 300 grows by three stakes of 100. The wallet falls to 900, and winning the pot of
  // 600 makes it 1500 and empties the store.
  EXPECT_EQ(Prefs().GetInt(kPotKey), 600);
  EndGame({2, 1, 0});
  EXPECT_EQ(driver->Coins(), 1500);
  EXPECT_EQ(Prefs().GetInt(kPotKey), 0);
}

TEST_F(ClassicNineCard, PracticeLeavesAStoredPotAlone) {
  Prefs().SetInt(kPotKey, 300);
  SitDown(0, 1000);
  EXPECT_FALSE(driver->Shows("pot"));
  EndGame({3, 0, 0});
  EXPECT_EQ(driver->Coins(), 1000);
  // A table without a stake neither pays out the stored pot nor clears it, though the player has
  // won.
  EXPECT_EQ(Prefs().GetInt(kPotKey), 300);
}

TEST_F(ClassicNineCard, AComputerWinnerGainsThreeStakesAndThePanelCountsDown) {
  SitDown(50, 1000);
  EndGame({0, 1, 2});
  // Each computer player starts from 25000. Seat 1 has paid its 50; seat 2 has paid too and won
  // 150, which gives 25100.
  EXPECT_EQ(driver->Get("seat_1").Find("seat_coins_amount")->ShownText(), "24950");
  EXPECT_EQ(driver->Get("seat_2").Find("seat_coins_amount")->ShownText(), "25100");
  for (const char* line : {"Game starts in  3", "Game starts in  2", "Game starts in  1"}) {
    EXPECT_EQ(driver->TextOf("game_over_line"), line);
    driver->Wait(1);
  }
  EXPECT_FALSE(driver->Shows("game_over"));
  EXPECT_EQ(driver->Coins(), 950);
}

TEST_F(ClassicNineCard, APlayerWhoLeavesInTheCountdownPaysNoFurtherStake) {
  SitDown(100, 1000);
  NineCardUiManager& ui = *NineCardUiManager::Instance();
  ui.EndCurrentGame(std::array{0, 1, 2}, [&ui] { ui.chips.BringChipsToTable([] {}); });
  driver->Tap("back");
  // The countdown ends about 5.1 seconds after the game, so the player says yes within its last
  // second. The later waits run well past the moment when the next stake would be taken.
  driver->Wait(4.8);
  driver->Tap("yes");
  driver->Wait(1);
  if (driver->CanTap("close_advert")) driver->Tap("close_advert");
  driver->Wait(10);
  EXPECT_EQ(driver->Coins(), 900);
}

TEST_F(ClassicNineCard, AShortWalletIsRefilledOnceAndThenStaked) {
  SitDown(100, 40);
  EXPECT_EQ(Number("pot_amount"), 0);
  driver->Tap("watch_ad");
  driver->TapWhenReady(20, "play");
  // 40 + 2000 from the advert - 100 for the stake = 1940, so the stake was taken once.
  EXPECT_EQ(driver->Coins(), 1940);
  EXPECT_EQ(Number("pot_amount"), 300);
}

}  // namespace
}  // namespace orlimar::leads
