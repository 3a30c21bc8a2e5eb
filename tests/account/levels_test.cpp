#include "account/account_fixture.hpp"
#include "account/xp/level_bar.hpp"
#include "engine/survey.hpp"
#include "engine/ui/widgets.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar {
namespace {

TEST(LevelRule, ALevelEndsAtItsThresholdAndTheLastLeadsBackToTheFirst) {
  const Levels levels{{100, 250, 450}};
  for (const auto& [xp, level, gain] :
       {std::array{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {120, 2, 20}, {250, 3, 0}, {450, 1, 450}}) {
    EXPECT_EQ(levels.LevelOf(xp), level) << xp;
    EXPECT_EQ(levels.GainOf(xp), gain) << xp;
  }
  EXPECT_EQ(levels.SpanOf(2), 150);
  EXPECT_EQ(Levels{}.LevelOf(7), 1);
}

class LevelDisplay : public AccountTest {
 protected:
  // As the lobby opens after a match.
  void ComeBack(Node& scene, int before, int gain, bool coinsFly = false) {
    scene.DestroyChildren();
    driver->SetXp(before);
    XP_LevelUI::SetValuesInXpBeforePlaying();
    XP_LevelUI::ShowXpAnim();
    Gain(gain);
    Node& lobby = AddGroup(scene, "lobby");
    AddLevelDisplay(lobby, lobby, At(-440, 300, 240, 24), [coinsFly] { return coinsFly; });
    driver->RunFrame();
  }
  std::string Shown() { return driver->TextOf("level") + " " + driver->TextOf("xp_counter"); }
  // On the device and on the server, as a match's gain reaches both: the server's value is read again after a gift.
  void Gain(int xp) {
    Experience().XP_Point += xp;
    driver->app.online.SetServerBalance(driver->app.device.identity.deviceId, backend::kExperience,
                                        Experience().XP_Point);
  }
};

TEST_F(LevelDisplay, AGainRunsFromTheSavePointOnceTheCoinsHaveFlown) {
  ComeBack(StartLoggedIn(), 25, 10, true);
  driver->Wait(2.4);
  Experience().OnXPUpdateAction.Raise();
  EXPECT_EQ(Shown(), "Level 2 5/40");
  driver->Wait(1.25);
  EXPECT_EQ(Shown(), "Level 2 10/40");
  driver->Wait(1.5);
  EXPECT_EQ(Shown(), "Level 2 15/40");
  EXPECT_EQ(Prefs().GetInt(XP_LevelUI::key), 0);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
}

// Coming back under an advert, the gain waits for it as the coins do, and runs as it would have once it has closed.
TEST_F(LevelDisplay, AGainUnderAnAdvertRunsOnceItHasClosed) {
  Node& scene = StartLoggedIn();
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(AdManager::Instance()->CoversScreen());
  ComeBack(scene, 25, 10, true);
  driver->Wait(20);
  EXPECT_EQ(Shown(), "Level 2 5/40");
  driver->Tap("close_advert");
  driver->Wait(2.4);
  EXPECT_EQ(Shown(), "Level 2 5/40");
  driver->Wait(4);
  EXPECT_EQ(Shown(), "Level 2 15/40");
}

// Offline, a level passed offers its gift once the bar is at rest.
TEST_F(LevelDisplay, EveryGainComesToRestAndOfflineAGiftWaitsForIt) {
  driver->SetOnline(false);
  Node& scene = StartScratch();
  const struct {
    int before, gain;
    const char* shown;
    const char* gift;
  } cases[] = {{25, 0, "Level 2 5/40", nullptr},
               {25, -10, "Level 1 15/20", nullptr},
               {8, 12, "Level 2 0/40", "1000"},
               {100'995, 12, "Level 1 101007/20", nullptr}};
  for (const auto& [before, gain, shown, gift] : cases) {
    SCOPED_TRACE(before);
    ComeBack(scene, before, gain);
    driver->Wait(4);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(driver->Shows("level_up_panel"), gift != nullptr);
    if (!gift) continue;
    driver->Until(3, "collect_level_gift");
    EXPECT_EQ(driver->TextOf("level_gift"), gift);
  }
}

// The stars leave no panel, so a panel that the player opens while they fly covers them.
TEST_F(LevelDisplay, TheStarsFlyUnderThePanels) {
  driver->SetOnline(false);
  ComeBack(StartScratch(), 25, 10);
  driver->Wait(1.8);
  int stars = 0;
  for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
    if (shown.node->Name() != "flying_coin") continue;
    ++stars;
    EXPECT_LT(shown.sortingOrder, layer::kDialog);
  }
  EXPECT_GT(stars, 0);
}

TEST_F(LevelDisplay, DoublingLevelsEndAtPowersOfTwo) {
  StartScratch();
  for (const auto& [xp, level] : {std::pair{-3, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}}) {
    Experience().XP_Point = xp;
    EXPECT_EQ(XpLevelAnim::CalculateLevel(), level) << xp;
  }
}

TEST_F(LevelDisplay, PassingTwoLevelsPaysBothGiftsOnce) {
  ComeBack(StartLoggedIn(), 15, 50);
  driver->Until(8, "collect_level_gift");
  EXPECT_EQ(driver->TextOf("new_level"), "3");
  EXPECT_EQ(driver->TextOf("level_gift"), "2200");
  // The balance that the coins fly to is the panel's own, and lies on it.
  const Node& panel = *driver->Get("level_up_panel").Find("panel");
  const Node& purse = driver->Get("purse");
  const Vec2 offset = purse.CanvasPosition() - panel.CanvasPosition();
  EXPECT_LE(std::abs(offset.x) + purse.Size().x / 2, panel.Size().x / 2);
  EXPECT_LE(std::abs(offset.y) + purse.Size().y / 2, panel.Size().y / 2);
  const Vec2 collect = driver->Get("collect_level_gift").CanvasPosition();
  driver->Tap(collect);
  driver->Tap(collect);
  driver->Wait(3);
  EXPECT_FALSE(driver->Shows("level_up_panel"));
  EXPECT_EQ(Shown(), "Level 3 5/60");
  EXPECT_EQ(OnServer(backend::kCoins), 4200);
}

// The server goes while the bar runs: the gift waits for the bar to come to rest, and is not lost.
TEST_F(LevelDisplay, AGiftOwedWhenTheLinkGoesOpensOnceTheBarIsAtRest) {
  ComeBack(StartLoggedIn(), 15, 50);
  driver->Wait(1);
  SetOnline(false);
  driver->Until(12, "collect_level_gift");
  EXPECT_EQ(Shown(), "Level 3 5/60");
  EXPECT_EQ(driver->TextOf("level_gift"), "2200");
  driver->Tap("collect_level_gift");
  driver->Wait(3);
  EXPECT_EQ(Wallet().GetBalance(), 4200);
}

// The server's experience arrives while the bar waits, a level higher: the bar passes both levels, and the gift too.
TEST_F(LevelDisplay, AGainThatArrivesBeforeTheLevelIsPassedCountsInItsGift) {
  ComeBack(StartLoggedIn(), 15, 10);
  driver->Wait(1);
  Gain(40);
  driver->Until(8, "collect_level_gift");
  EXPECT_EQ(driver->TextOf("level_gift"), "2200");
  driver->Tap("collect_level_gift");
  driver->Wait(3);
  EXPECT_EQ(Shown(), "Level 3 5/60");
  EXPECT_EQ(Wallet().GetBalance(), 4200);
}

}  // namespace
}  // namespace orlimar
