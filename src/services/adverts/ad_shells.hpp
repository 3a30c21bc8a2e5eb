#pragma once

#include <functional>

// Listeners for a mediation network. The app uses none, so they load and show nothing; they only report its notices.
namespace orlimar {

struct BannerAds {
  static void ShowBannerAds();
  static void BannerAdLoadedEvent();
  static void BannerAdLoadFailedEvent();
  static void BannerAdClickedEvent();
};

struct InterstitialAds {
  static void InterstitialAdReadyEvent();
  static void InterstitialAdShowSucceededEvent();
  static void InterstitialAdClickedEvent();
  static void InterstitialAdOpenedEvent();
  static void InterstitialAdClosedEvent();
};

enum class RewardAdStatus { NOT_AVAILABLE, FULLY_WATCHED, FORCE_CLOSED };

struct RewardAds {
  static void RewardedVideoAvailabilityChangedEvent(bool available);
  static void RewardedVideoAdOpenedEvent();
  static void RewardedVideoAdStartedEvent();
  static void RewardedVideoAdEndedEvent();
  void RewardedVideoAdClosedEvent();

  bool shouldPlayerGetReward = false;
  std::function<void(RewardAdStatus)> onRewardAdClosed;
};

}  // namespace orlimar
