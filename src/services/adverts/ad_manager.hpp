#pragma once

#include <atomic>

#include "base/signal.hpp"
#include "base/task_queue.hpp"
#include "engine/component.hpp"
#include "engine/routine.hpp"
#include "platform/adverts/advert_network.hpp"

namespace orlimar {

// Keeps a banner, an interstitial and a rewarded advert, and loads each again after it was used or has failed. The
// network's notices take effect, and callbacks run, on the main loop's next fixed step.
class AdManager : public Singleton<AdManager> {
 public:
  using Action = std::function<void()>;

  AdManager(Node& node, AdvertNetwork& network) : Singleton(node), network(network) {}

  // The banner stays over every later scene until it is hidden.
  void LoadAndShowBannerAd(bool isOnTop = true);
  void HideBannerAd();
  void RepositionBannerAd(AdPosition position);
  void ReCreateBannerAdView(AdPosition position);

  // True if one is ready; otherwise it starts a load, unless one is on the screen.
  bool LoadInterstitialAd() { return !interstitial.onScreen && LoadIfNeeded(interstitial); }
  // Shows one if it is ready and none was shown by this call in the last minute.
  void ShowInterstitialAdForced();
  // The same, but it does not start that minute.
  void ShowInterstitialAdIfAllowed();
  void SafeToShowInterstitialAd() { safeToShowInterstitialAd = true; }

  // True if one is ready; otherwise it starts a load.
  bool LoadRewardedAd();
  // With none ready, neither callback runs. They may outlive the caller's scene, so wrap them with Guard.
  void ShowRewardedAd(Action onRewardAdShown, Action onRewardAdCanceled);

  // From the showing of an interstitial or a rewarded advert until the network tells that it has closed.
  bool CoversScreen() const { return interstitial.onScreen || rewarded.onScreen; }

  // The table that is loaded, or the empty text.
  std::string GetCurrentGameSceneName() const;

  // Raised on the network's thread. A failure to load is told only when the retries have run out.
  Signal<> OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdOpening, OnBannerAdClosed;
  Signal<> OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad, OnInterstitialAdOpening, OnInterstitialAdClosed;
  Signal<> OnRewardedAdLoaded, OnRewardedAdFailedToLoad, OnRewardedAdFailedToShow, OnRewardedAdOpening,
      OnRewardedAdClosed, OnRewardedAdUserEarnedReward;

 private:
  struct Slot {
    AdKind kind;
    std::string name;
    void (AdManager::*handler)(AdNotice);
    std::unique_ptr<Advert> advert;
    // Of a full-screen one that was shown. Its notices would be lost with its object, so it is kept until it closes.
    bool onScreen = false;
    std::atomic<int> loadTryCount = 0;
    RoutineHandle retry;
  };

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  std::string UnitOf(AdKind kind) const;
  void Renew(Slot& slot);
  bool LoadIfNeeded(Slot& slot);
  // False if the call threw, which is reported.
  bool Attempt(std::string_view crashMessage, const Action& call);

  void OnBannerNotice(AdNotice notice);
  void OnInterstitialNotice(AdNotice notice);
  void OnRewardedNotice(AdNotice notice);
  void OnFailedToLoad(Slot& slot, const Signal<>& gaveUp, Action load);
  // A banner's step is dropped if the banner was hidden before its turn.
  void Queue(const Slot& slot, Action step);

  AdvertNetwork& network;
  TaskQueue AllEventActions;
  Slot banner{AdKind::kBanner, "Banner", &AdManager::OnBannerNotice};
  Slot interstitial{AdKind::kInterstitial, "Interstitial", &AdManager::OnInterstitialNotice};
  Slot rewarded{AdKind::kRewarded, "Rewarded", &AdManager::OnRewardedNotice};
  std::atomic<int> timesBannerHidden = 0;
  bool LastBannerAdPosOnTop = true;
  bool safeToShowInterstitialAd = true;
  bool UserGetsReward = false;
  Action OnRewardAdComplete;
  Action OnRewardAdCanceled;
};

// Waits while a full-screen advert covers the screen, so that a timer the player has to beat starts only once the
// player can see. Without an advert it goes on at once.
Routine UntilNoAdvertCovers();

}  // namespace orlimar
