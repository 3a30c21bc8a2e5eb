// The handlers run on the network's thread. They touch only the queue and the atomic counts.
#include "base/log.hpp"
#include "base/text.hpp"
#include "services/adverts/ad_manager.hpp"

namespace orlimar {
namespace {

// This counts retries, not loads: with the first attempt, four loads can fail before a slot gives
// up.
constexpr int kLoadTryCountMax = 3;
constexpr float kRetrySeconds = 2;

}  // namespace

// Two paths leave this handler. Work on the banner goes through Queue, while the signals are
// raised at once on the calling thread, so a listener may hear of a load before the queued Show
// has run.
void AdManager::OnBannerNotice(AdNotice notice) {
  const auto reload = [this] { LoadAndShowBannerAd(LastBannerAdPosOnTop); };
  if (notice == AdNotice::kLoaded) {
    Queue(banner, [this] {
      LogDebug("BannerAdLoaded event received");
      // A successful load gives the banner its full number of retries back.
      banner.loadTryCount = 0;
      if (banner.advert) banner.advert->Show();
    });
    OnBannerAdLoaded.Raise();
  } else if (notice == AdNotice::kFailedToLoad) {
    OnFailedToLoad(banner, OnBannerAdFailedToLoad, reload);
  } else if (notice == AdNotice::kOpening) {
    LogDebug("BannerAdOpening event received");
    OnBannerAdOpening.Raise();
  } else if (notice == AdNotice::kClosed) {
    LogDebug("BannerAdClosed event received");
    // Reloading through Queue lets the step be dropped if the banner is hidden before it runs.
    Queue(banner, reload);
    OnBannerAdClosed.Raise();
  }
}

void AdManager::OnInterstitialNotice(AdNotice notice) {
  if (notice == AdNotice::kLoaded) {
    OnInterstitialAdLoaded.Raise();
  } else if (notice == AdNotice::kFailedToLoad) {
    OnFailedToLoad(interstitial, OnInterstitialAdFailedToLoad, [this] { LoadInterstitialAd(); });
  } else if (notice == AdNotice::kOpening) {
    LogDebug("InterstitialAdOpening event received");
    OnInterstitialAdOpening.Raise();
  } else if (notice == AdNotice::kFailedToShow) {
    Queue(interstitial, [this] { interstitial.onScreen = false; });
  } else if (notice == AdNotice::kClosed) {
    // Clearing onScreen and loading the next advert share one step, so the flag is down before the
    // new load starts.
    Queue(interstitial, [this] {
      LogDebug("InterstitialAdClosed event received");
      interstitial.onScreen = false;
      LoadInterstitialAd();
    });
    OnInterstitialAdClosed.Raise();
  }
}

void AdManager::OnRewardedNotice(AdNotice notice) {
  switch (notice) {
    case AdNotice::kLoaded:
      return OnRewardedAdLoaded.Raise();
    case AdNotice::kFailedToLoad:
      return OnFailedToLoad(rewarded, OnRewardedAdFailedToLoad, [this] { LoadRewardedAd(); });
    case AdNotice::kFailedToShow:
      LogDebug("RewardedAdFailedToShow event received");
      Queue(rewarded, [this] { rewarded.onScreen = false; });
      return OnRewardedAdFailedToShow.Raise();
    case AdNotice::kOpening:
      LogDebug("RewardedAdOpening event received");
      return OnRewardedAdOpening.Raise();
    case AdNotice::kRewardEarned:
      LogDebug("Watched Rewarded AD >>>>>>>>>>>");
      Queue(rewarded, [this] {
        LogDebug("RewardedAdUserEarnedReward event received");
        UserGetsReward = true;
        // The callback is taken out before it is called, so it runs at most once and may set a new
        // one without losing it.
        if (const Action complete = std::exchange(OnRewardAdComplete, nullptr)) complete();
      });
      return OnRewardedAdUserEarnedReward.Raise();
    case AdNotice::kClosed:
      Queue(rewarded, [this] {
        LogDebug("RewardedAdClosed event received");
        rewarded.onScreen = false;
        // The cancel callback is emptied even when the reward was earned, so it cannot linger and
        // fire for a later advert.
        const Action canceled = std::exchange(OnRewardAdCanceled, nullptr);
        if (canceled && !UserGetsReward) canceled();
        LoadRewardedAd();
      });
      return OnRewardedAdClosed.Raise();
  }
}

// With a maximum of 3, failures that find the count at 0, 1 and 2 queue a retry. The one that
// finds 3 resets the count and raises gaveUp, so a later load starts with fresh retries.
void AdManager::OnFailedToLoad(Slot& slot, const Signal<>& gaveUp, Action load) {
  LogDebug("{}AdFailedToLoad event received", slot.name);
  if (slot.loadTryCount++ < kLoadTryCountMax) {
    return Queue(slot, [this, &slot, load = std::move(load)] {
      // Stopping the old timer first leaves one pending retry per slot.
      slot.retry.Stop();
      slot.retry = After(kRetrySeconds, load);
    });
  }
  LogDebug("Failed to load {} ad after {} trials", ToLower(slot.name), kLoadTryCountMax);
  slot.loadTryCount = 0;
  gaveUp.Raise();
}

// The hide count is read when the step is posted and compared when it runs. A banner step posted
// at count 4 is skipped if the count is 5 by then; steps for other slots always run. The slot is
// held by reference, so it must outlive the queue's steps.
void AdManager::Queue(const Slot& slot, Action step) {
  AllEventActions.Post([this, &slot, hidden = timesBannerHidden.load(), step = std::move(step)] {
    if (&slot != &banner || hidden == timesBannerHidden) step();
  });
}

}  // namespace orlimar
