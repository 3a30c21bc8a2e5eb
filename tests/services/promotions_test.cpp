/*
 * Drives the promotion, update and push features with data raised by hand, while a small local web
 * site serves the one picture they need. A promotion's button stays hidden until its data and
 * picture are there, and the record is cached for later runs. Tests therefore raise a signal, let
 * the main loop's tasks run until the effect shows, and then look at the button, the pop-up or the
 * opened addresses.
 */
#include "base/log.hpp"
#include "engine/ui/widgets.hpp"
#include "services/promotions/saf_manager.hpp"
#include "support/app_fixture.hpp"
#include "support/web_site.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;

constexpr char kStore[] = "https://store.example/app";

class PromotionsTest : public AppTest {
 protected:
  static SAFManager& Features() { return *SAFManager::Instance(); }
  bool Arrives(const std::function<bool()>& done) { return RunTasksUntil(driver->app.mainLoop, done); }

  // The button sits in a hidden holder, so it can only appear once the promotion shows it. A
  // restart needs a new call, since scene, button and pop-up are all built here.
  Button& StartWithPromotionButton() {
    Node& root = StartScratch();
    Button& button = AddIconButton(Hidden(AddGroup(root, "holder")), "promotion", At(500, 0), "icons/close");
    Features().CrosspromoManager.Init();
    Features().CrosspromoManager.ShowPromo(button, {}, {}, root.AddComponent<SAFPopUp>());
    return button;
  }

  // Held in an optional so that a test can take the site down in the middle of its run.
  std::optional<WebSite> site{WebSite::Pages{{"/logo.png", WebSite::Page(SmallPng())}}};
};

TEST_F(PromotionsTest, APromotionLeadsToItsStoreAndComesBackFromItsCache) {
  Button& button = StartWithPromotionButton();
  EXPECT_FALSE(button.IsShown());
  Features().CrossPromotionData.Raise(CrossPromoInfo{"Ludo", "Roll on", site->Address("/logo.png"), kStore, 3});
  ASSERT_TRUE(Arrives([&] { return button.IsShown(); }));
  driver->Tap("promotion");
  driver->Until(1, "Roll on");
  driver->TapWhenReady(1, "link");
  EXPECT_THAT(driver->desktop.openedUrls, ElementsAre(kStore));

  // With the site gone, the second run can only get the picture from the cache. Raising an empty
  // promotion there stands for a server that offers none.
  site.reset();
  Restart();
  Button& again = StartWithPromotionButton();
  Features().CrossPromotionData.Raise(std::nullopt);
  ASSERT_TRUE(Arrives([&] { return again.IsShown(); }));
  EXPECT_EQ(Features().CrosspromoManager.GetPromoData().ImageBytes.data, SmallPng());
  EXPECT_NE(again.icon.GetSprite().art, Features().CrosspromoManager.defaultSprite.art);
  EXPECT_EQ(Features().CrossPromoShowCount, 2);
}

TEST_F(PromotionsTest, ADamagedCacheIsIgnoredAndARecordWithoutAPlaceIsNotSaved) {
  StartWithPromotionButton();
  // The damage is done after the start and before the signal, so the cache must be read when the
  // signal comes. The count is then 10 and not one from the file.
  ASSERT_FALSE(WriteFileSafely(Use<Folders>().data / "zarvocross_promotion_data.json", "\xbf\x01"));
  Features().CrossPromotionData.Raise(std::nullopt);
  EXPECT_EQ(Features().CrossPromoShowCount, 10);
  EXPECT_NO_THROW(Features().NotificationManager.SetNotification(NotificationInfo{"Come back"}));
}

TEST_F(PromotionsTest, ACacheThatCannotBeWrittenIsLoggedAndThePromotionStillShows) {
  Button& button = StartWithPromotionButton();
  const std::filesystem::path cache = Use<Folders>().data / "zarvocross_promotion_data.json";
  // A directory in the cache's place makes every attempt to write a file there fail.
  std::filesystem::create_directory(cache);
  const TempFolder logs;
  SetLogFile(logs / "log");
  Features().CrossPromotionData.Raise(CrossPromoInfo{"Ludo", "Roll on", site->Address("/logo.png"), kStore, 3});
  EXPECT_TRUE(Arrives([&] { return button.IsShown(); }));
  // Logging leaves the temporary folder before the log is read and before that folder goes out of
  // scope.
  SetLogFile({});
  EXPECT_THAT(ReadFile(logs / "log").value_or(""), testing::HasSubstr(cache));
}

TEST_F(PromotionsTest, ANewerVersionPromptsTwiceInARunAndAPushOpensOnlyWebAddresses) {
  auto& popUp = StartScratch().AddComponent<SAFPopUp>();
  AppUpdateManager& updates = Features().UpdateManager;
  updates.Init("app_icon", popUp);
  // The site has no such picture, yet the prompt must open. As the update is marked immediate, it
  // offers no way to close it even after a second.
  Features().AppUpdateData.Raise(
      AppUpdateInfo{.title = "Update", .version = 99, .showImmidiate = true, .imageURL = site->Address("/lost.png")});
  ASSERT_TRUE(Arrives([&] { return popUp.IsOpen(); }));
  driver->Wait(1);
  EXPECT_FALSE(driver->CanTap("close"));

  const auto push = [&](const backend::TextMap& data) { Use<BackendClient>().pushReceived.Raise(data); };
  push({{"updateurl", "file:///etc/passwd"}});
  push({{"updateurl", kStore}});
  push({{"updatepopup", "true"}});
  EXPECT_THAT(driver->desktop.openedUrls, ElementsAre(kStore));
  // The pop-up is open on entry and again after the first call in the loop. The second call no
  // longer opens it, as a run prompts twice at most.
  for (const bool prompted : {true, true, false}) {
    EXPECT_EQ(popUp.IsOpen(), prompted);
    push({});
    updates.ShowPopupNonCancelable(popUp);
  }
}

}  // namespace
}  // namespace orlimar
