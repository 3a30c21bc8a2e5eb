/*
 * Exercises the scene loader's timing: the splash, the loading screen with its bar, and requests
 * that overlap or cannot be met. The fixture replaces the real scenes with empty ones holding a
 * single "play" button, which can be tapped only when nothing covers it. A typical test asks for a
 * scene, lets frames pass until the loader is no longer replacing, and then checks that one game
 * scene is left beside the utility scene.
 */
#include "engine/ui/slider.hpp"
#include "services/language/language_selection.hpp"
#include "services/scenes/loading_screen.hpp"
#include "services/services.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The loader among empty scenes, so that no real one has a say.
class SceneLoaderTest : public AppTest {
 protected:
  SceneLoaderTest() { EmptyTheScenes(); }

  void EmptyTheScenes() {
    for (const char* name : {scene::kLobby, scene::kHazariOffline, scene::kPoker, scene::kRummy}) {
      GetStage().scenes.Register(name, [](Node& root) { AddButton(root, "play", At(0, 0), theme::kPrimary); });
    }
  }

  static SceneLoader& Loader() { return *SceneLoader::Instance(); }
  void Settle() {
    // The one frame more lets the checks see the scene after the frame in which the replacement
    // ended.
    ASSERT_TRUE(driver->WaitUntil(3, [] { return !Loader().IsReplacing(); }));
    driver->RunFrame();
  }
  void ExpectOnly(const std::string& name) {
    EXPECT_THAT(GetStage().scenes.LoadedNames(), ElementsAre(scene::kUtility, name));
    EXPECT_TRUE(driver->CanTap("play"));
    EXPECT_FALSE(driver->Shows("loading_screen"));
    EXPECT_FALSE(driver->Shows("loading_bar"));
  }
};

TEST_F(SceneLoaderTest, TheSplashLeadsToTheTutorialOnceAndToTheLobbyAfterThat) {
  Start();
  driver->Wait(2.7);
  EXPECT_EQ(driver->Scene(), scene::kSplash);
  driver->Until(2, scene::kHazariOffline);
  EXPECT_TRUE(Loader().IsFirstLaunch);
  EXPECT_EQ(GetStage().targetFrameRate, 50);

  Prefs().SetInt("ProfileSyncDone", 1);
  // The key is checked at both ends of a run. It must be gone after an orderly restart, and when
  // it is put back by hand the next start must remove it. The empty scenes have to be registered
  // again for the new run.
  Restart();
  EXPECT_FALSE(Prefs().HasKey("ProfileSyncDone"));
  Prefs().SetInt("ProfileSyncDone", 1);  // as a killed process leaves it
  EmptyTheScenes();
  Start();
  driver->Until(5, scene::kLobby);
  EXPECT_FALSE(Loader().IsFirstLaunch);
  EXPECT_FALSE(Prefs().HasKey("ProfileSyncDone"));
}

TEST_F(SceneLoaderTest, AChangePassesBehindTheScreenWhileItsBarRises) {
  StartAt(scene::kLobby);
  std::vector<std::pair<std::string, std::string>> replaced;
  Loader().OnSceneReplace.Connect(Loader(), [&](const auto& from, const auto& to) { replaced.emplace_back(from, to); });
  const double start = driver->Time();
  Loader().LoadGameScene(scene::kPoker);
  // The name changes with the request itself, long before the old scene is replaced.
  EXPECT_EQ(Loader().GetCurrentSceneName(), scene::kPoker);

  std::vector<float> bar;
  ASSERT_TRUE(driver->WaitUntil(2, [&] {
    // The bar exists for only part of the change, so its values are collected on the frames that
    // have one. While it is there, the button beneath must not take a tap.
    if (const auto* shown = dynamic_cast<ProgressBar*>(driver->Find("loading_bar"))) {
      bar.push_back(shown->Value());
      EXPECT_FALSE(driver->CanTap("play"));
    }
    return !replaced.empty();
  }));
  // The three stages add up to 1.35 seconds, so anything from 1.23 to 1.47 passes.
  EXPECT_NEAR(driver->Time() - start, 0.3 + 0.75 + 0.3, 0.12);
  ASSERT_FALSE(bar.empty());
  EXPECT_TRUE(std::ranges::is_sorted(bar));
  EXPECT_NEAR(bar.front(), 0.2, 0.01);
  EXPECT_EQ(bar.back(), 1);
  EXPECT_THAT(replaced, ElementsAre(Pair(scene::kLobby, scene::kPoker)));

  // The handle turns false once its node is destroyed, which proves that the reload built a new
  // scene instead of keeping the old one.
  const Handle<Node> firstTable = GetStage().scenes.Find(scene::kPoker);
  Loader().ReloadCurrentGameScene();
  Settle();
  EXPECT_FALSE(firstTable);
  EXPECT_EQ(Loader().GetLoadCountByScene(scene::kPoker), 2);
  ExpectOnly(scene::kPoker);
}

TEST_F(SceneLoaderTest, ASecondRequestAtAnyFrameEndsWithOneSceneAndTheScreenDown) {
  StartAt(scene::kLobby);
  for (const bool withPicture : {true, false}) {
    // The waits run frame by frame from 0 to 22, jump by ten through 32, 42 and 52 to 62, and go
    // singly again to 74. This covers the start and the end of a change closely without the cost
    // of every frame between.
    for (int frames = 0; frames < 75; frames += frames < 22 || frames > 52 ? 1 : 10) {
      SCOPED_TRACE(testing::Message() << frames << " frames, picture " << withPicture);
      Loader().LoadGameScene(scene::kPoker);
      driver->Wait(frames * Driver::kFrameSeconds);
      withPicture ? Loader().LoadGameScene(scene::kRummy) : Loader().LoadGameSceneForOffline(scene::kRummy);
      Settle();
      ExpectOnly(scene::kRummy);
    }
  }
}

TEST_F(SceneLoaderTest, RequestsThatCannotBeMetDisturbNothing) {
  StartAt(scene::kLobby);
  for (const char* name : {"", " ", "unknown_game_scene", scene::kUtility}) Loader().LoadGameScene(name);
  Loader().ReloadCurrentGameScene();
  EXPECT_FALSE(Loader().IsReplacing());
  ExpectOnly(scene::kLobby);

  // The lobby is removed without the loader's doing. A plain request for the main menu still does
  // nothing; only the call with true loads it again.
  GetStage().scenes.Unload(scene::kLobby);
  driver->RunFrame();
  Loader().LoadMainMenu();
  EXPECT_FALSE(Loader().IsReplacing());
  Loader().LoadMainMenu(true);
  Settle();
  ExpectOnly(scene::kLobby);
}

TEST_F(SceneLoaderTest, TheWayToAnOfflineTableShowsTheBarWithoutThePicture) {
  StartAt(scene::kLobby);
  Loader().LoadGameSceneForOffline(scene::kHazariOffline);
  // A fifth of a second is enough here, while the change behind the picture takes over a second.
  driver->Wait(0.2);
  EXPECT_EQ(driver->Scene(), scene::kHazariOffline);
  EXPECT_TRUE(driver->Shows("loading_bar"));
  EXPECT_FALSE(driver->Shows("loading_screen"));
}

TEST_F(SceneLoaderTest, TheLoadingWordFollowsTheSavedLanguage) {
  StartAt(scene::kLobby);
  for (const auto& [language, word] : {std::pair(1, "লোডিং..."), {2, "লোডিং..."}, {0, "Loading..."}}) {
    // The preference is written directly, so the word must be taken from it when a change begins.
    // Both 1 and 2 give the Bangla word.
    Prefs().SetInt(LanguageSelectionScript::currentSelectedLanguageSavingKey, language);
    Loader().LoadMainMenu();
    driver->Wait(0.5);
    EXPECT_EQ(driver->TextOf("loading_text"), word);
  }
}

TEST_F(SceneLoaderTest, AScriptMayOpenASceneDuringTheSplash) {
  Start();
  driver->Open(scene::kPoker);
  driver->Until(3, scene::kPoker);
  ExpectOnly(scene::kPoker);
}

}  // namespace
}  // namespace orlimar
