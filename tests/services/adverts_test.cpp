/*
 * Plays the app's banner, interstitial and rewarded adverts through AdManager and checks when they
 * show, retry, block the scene and pay. HouseAdverts supplies the adverts, and its available
 * switch makes loading fail. Callbacks append to story, so one string shows what was called, how
 * often and in which order.
 */
#include "services/adverts/ad_manager.hpp"
#include "services/adverts/house_adverts.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

class AdvertsTest : public AppTest {
 protected:
  void OfferReward() {
    adverts.ShowRewardedAd([this] { story += "paid "; }, [this] { story += "declined "; });
  }

  // Must stay above the two managers, whose instances are fetched once the app has started.
  Node& root = StartScratch();
  AdManager& adverts = *AdManager::Instance();
  HouseAdverts& house = *HouseAdverts::Instance();
  std::string story;
};

TEST_F(AdvertsTest, TheBannerKeepsToItsStripUntilItIsHidden) {
  EXPECT_FALSE(driver->Shows("advert_banner"));
  adverts.LoadAndShowBannerAd();
  driver->Until(0.2, "Advert");
  EXPECT_EQ(driver->Get("advert_banner").Position(), Vec2(0, 340));
  adverts.HideBannerAd();
  adverts.HideBannerAd();
  EXPECT_FALSE(driver->Shows("advert_banner"));
  // With false the banner goes to the opposite edge, -340 instead of 340.
  adverts.LoadAndShowBannerAd(false);
  driver->Wait(0.2);
  EXPECT_EQ(driver->Get("advert_banner").Position(), Vec2(0, -340));
}

TEST_F(AdvertsTest, AFailedLoadIsTriedThreeTimesMore) {
  adverts.OnBannerAdFailedToLoad.Connect(root, [this] { story += "gave up"; });
  house.available = false;
  adverts.LoadAndShowBannerAd();
  // The first try and three more take about six seconds: nothing is reported after 5.9, and the
  // failure is by 6.4.
  driver->Wait(5.9);
  EXPECT_EQ(story, "");
  driver->Wait(0.5);
  EXPECT_EQ(story, "gave up");

  // A new request starts counting its tries afresh. An advert that becomes available after 3
  // seconds is picked up by a later try.
  adverts.LoadAndShowBannerAd();
  driver->Wait(3);
  house.available = true;
  driver->Until(1.5, "advert_banner");
}

TEST_F(AdvertsTest, HidingTheBannerCancelsItsRetryAtWhateverStep) {
  for (int frames = 0; frames < 5; ++frames) {
    house.available = false;
    adverts.LoadAndShowBannerAd();
    // Each round hides the banner one frame later, from 0 to 4 frames after the request. The 3
    // seconds that follow leave time for a retry, which must not come.
    driver->Wait(frames * Driver::kFrameSeconds);
    adverts.HideBannerAd();
    house.available = true;
    driver->Wait(3);
    EXPECT_FALSE(driver->Shows("advert_banner")) << frames;
  }
}

TEST_F(AdvertsTest, InterstitialsAreAMinuteApartAndKeepTheBackKeyFromTheScene) {
  GetStage().input.backPressed.Connect(root, [this] { story += "back"; });
  adverts.ShowInterstitialAdForced();
  EXPECT_TRUE(driver->CanTap("close_advert"));
  // This press closes the advert and does not reach the scene. The later one, with no advert up,
  // does.
  driver->PressKey(Key::kEscape);
  EXPECT_EQ(story, "");
  driver->Wait(59);
  adverts.ShowInterstitialAdForced();
  EXPECT_FALSE(driver->Shows("advert_interstitial"));
  driver->PressKey(Key::kEscape);
  EXPECT_EQ(story, "back");
  // 59 + 1.1 seconds is just past the minute, so the next advert may show.
  driver->Wait(1.1);
  adverts.ShowInterstitialAdForced();
  EXPECT_TRUE(driver->Shows("advert_interstitial"));
}

TEST_F(AdvertsTest, AFullScreenAdvertCoversTheScreenUntilItIsClosedWhateverIsLoadedMeanwhile) {
  EXPECT_FALSE(adverts.CoversScreen());
  adverts.ShowInterstitialAdForced();
  EXPECT_TRUE(adverts.CoversScreen());
  // Loading is refused while an advert is on screen, so the one being shown is not replaced.
  EXPECT_FALSE(adverts.LoadInterstitialAd());
  driver->Wait(1);
  EXPECT_TRUE(adverts.CoversScreen());
  driver->Tap("close_advert");
  driver->Wait(0.1);
  EXPECT_FALSE(adverts.CoversScreen());

  OfferReward();
  EXPECT_TRUE(adverts.CoversScreen());
  driver->Wait(5.5);
  EXPECT_EQ(story, "paid ");
  EXPECT_FALSE(adverts.CoversScreen());
}

TEST_F(AdvertsTest, ARewardIsPaidOnceAndOnlyForAWholeViewing) {
  OfferReward();
  driver->Wait(1);
  EXPECT_FALSE(adverts.LoadRewardedAd());
  // 1 + 4.5 seconds see the advert through: it pays once and closes by itself.
  driver->Wait(4.5);
  EXPECT_EQ(story, "paid ");
  EXPECT_FALSE(driver->Shows("advert_rewarded"));

  OfferReward();
  // Closed at 4.8 seconds it is not yet whole and counts as declined. The 2 seconds after that
  // show that no late payment follows.
  driver->Wait(4.8);
  driver->Tap("close_advert");
  driver->Wait(2);
  EXPECT_EQ(story, "paid declined ");

  house.available = false;
  // With no advert to show, neither callback runs, so a caller must not wait for one of them.
  OfferReward();
  driver->Wait(6);
  EXPECT_EQ(story, "paid declined ");
}

}  // namespace
}  // namespace orlimar
