/*
 * Turns notices about banner, interstitial and rewarded adverts into debug lines, analytics events
 * or both. The closing of a rewarded video does more: it reports an outcome to a callback and uses
 * up the reward flag, the one piece of state read here.
 */
#include "services/adverts/ad_shells.hpp"

#include "base/log.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar {

void BannerAds::ShowBannerAds() { LogDebug("should load banner ads now"); }

void BannerAds::BannerAdLoadedEvent() {
  LogDebug("banner ads loaded");
  LogEvent("banner_ad_loaded");
}

void BannerAds::BannerAdLoadFailedEvent() { LogEvent("banner_ad_load_failed"); }

void BannerAds::BannerAdClickedEvent() {
  LogDebug("Banner ad clicked!");
  LogEvent("banner_ad_clicked");
}

void InterstitialAds::InterstitialAdReadyEvent() { LogEvent("ad_ready"); }
void InterstitialAds::InterstitialAdShowSucceededEvent() { LogEvent("ad_show_success"); }
void InterstitialAds::InterstitialAdClickedEvent() { LogEvent("ad_click"); }
void InterstitialAds::InterstitialAdOpenedEvent() { LogEvent("ad_opened"); }
void InterstitialAds::InterstitialAdClosedEvent() { LogEvent("ad_closed"); }

void RewardAds::RewardedVideoAvailabilityChangedEvent(bool available) {
  LogDebug("Rewarded video available: {}", available);
}
void RewardAds::RewardedVideoAdOpenedEvent() { LogDebug("Rewarded video opened"); }
void RewardAds::RewardedVideoAdStartedEvent() { LogDebug("Rewarded video started"); }
void RewardAds::RewardedVideoAdEndedEvent() { LogDebug("Rewarded video ended"); }

void RewardAds::RewardedVideoAdClosedEvent() {
  // The flag is cleared before the callback runs and even when none is set. One earned reward thus
  // gives FULLY_WATCHED once, and the next close gives FORCE_CLOSED unless the flag is set again.
  const bool earned = std::exchange(shouldPlayerGetReward, false);
  if (onRewardAdClosed) onRewardAdClosed(earned ? RewardAdStatus::FULLY_WATCHED : RewardAdStatus::FORCE_CLOSED);
}

}  // namespace orlimar
