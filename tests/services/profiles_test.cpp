/*
 * Checks how a chosen game, table and cost lead to a profile, and how a cost leads to a theme with
 * its pictures. Both systems keep a current choice that a setter replaces and a getter returns, so
 * each expectation depends on the last setter called. A choice that matches nothing leaves a null
 * pointer.
 */
#include "engine/ui/widgets.hpp"
#include "services/profiles/environment_profiles.hpp"
#include "services/profiles/game_profiles.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using ProfilesTest = AppTest;

TEST_F(ProfilesTest, TheChosenCostReachesTheNextSceneAndAMissingProfileLeavesNone) {
  using enum GameType;
  using enum TableType;
  StartScratch();
  GameProfileSystem::Instance()->SetCurrentProfile(HAZARI, OFFLINE);
  GameProfileSystem::Instance()->SetProfileEntryCost(HAZARI, OFFLINE, 500);
  Node& next = StartScratch();
  EXPECT_EQ(GameProfileSystem::Instance()->GetCurrentGameProfile()->entryCost, 500);
  EXPECT_EQ(GameProfileSystem::Instance()->GetProfileEntryCost(NINE_CARD, OFFLINE), 0);

  auto& few = next.AddComponent<GameProfileSystem>(std::vector<GameProfile>{{HAZARI, GOA, 250}});
  few.SetCurrentProfile(HAZARI, GOA);
  // This list holds no such pair. The earlier, valid choice must not survive the failed one, or a
  // game would go on with another table's cost.
  few.SetCurrentProfile(NINE_CARD, DUBAI);
  EXPECT_EQ(few.GetCurrentGameProfile(), nullptr);
}

TEST_F(ProfilesTest, EveryCostHasAThemeWithPicturesOfItsOwn) {
  Node& root = StartScratch();
  Image& image = AddImage(root, "picture", Filling());
  auto& themes = *EnvironmentProfileSystem::Instance();
  std::set<std::string> pictures;
  for (const auto& [hazari, nineCard] :
       {std::pair(250, 10), {500, 25}, {1000, 50}, {2500, 100}, {5000, 250}, {10000, 500}}) {
    // The theme is looked up by its nine-card cost and then checked for the Hazari cost of the
    // same row, for example 10 against 250.
    themes.SetCurrentGameEnvironment(false, nineCard);
    const EnvironmentProfile* theme = themes.GetCurrentEnvironmentProfile();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->HazariGameCost, hazari);
    EXPECT_TRUE(theme->Environment(root).Find("BG"));
    themes.SetBackgroundImg(theme->BgId, image);
    pictures.insert(image.GetSprite().art);
    themes.SetTableImg(theme->TableId, image);
    pictures.insert(image.GetSprite().art);
  }
  // Six themes with a background and a table each make 12; a picture used twice would leave the
  // set smaller.
  EXPECT_EQ(pictures.size(), 12);

  themes.SetBackgroundImg(-1, image);
  themes.SetTableImg(6, image);
  EXPECT_EQ(image.GetSprite().art, themes.Tables.back().art);
  // 10 is a nine-card cost, so asking for it as a Hazari cost finds nothing and clears the theme.
  themes.SetCurrentGameEnvironment(true, 10);
  EXPECT_EQ(themes.GetCurrentEnvironmentProfile(), nullptr);
}

}  // namespace
}  // namespace orlimar
