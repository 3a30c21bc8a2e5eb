/*
 * Runs three advert slots through shared helpers: Renew makes a slot's advert anew, LoadIfNeeded
 * starts a load when none is ready, and Attempt turns an exception into a telemetry report. Start
 * makes all three but loads only the full-screen ones; the banner waits for LoadAndShowBannerAd.
 * Notices reach the handler that Renew binds, and queued steps run in FixedUpdate. The show
 * methods set `onScreen`, which keeps the load methods from replacing an advert that is being
 * watched.
 */
#include "services/adverts/ad_manager.hpp"

#include "base/log.hpp"
#include "engine/stage.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {
namespace {

constexpr float kInterstitialPause = 60;
constexpr char kBannerKeyword[] = "hazari_standalone_zarvo";

#ifdef NDEBUG
constexpr bool kUseTestUnits = false;
#else
constexpr bool kUseTestUnits = true;
#endif

bool IsLoaded(const std::unique_ptr<Advert>& advert) { return advert && advert->IsLoaded(); }

}  // namespace

void AdManager::Start() {
  network.Initialize();
  ReCreateBannerAdView(AdPosition::kBottom);
  LoadInterstitialAd();
  LoadRewardedAd();
}

// A caller's callback that fails must not take the steps behind it along.
void AdManager::FixedUpdate() {
  for (const Action& step : AllEventActions.TakeAll()) GetStage().faults.Contain(step);
}

void AdManager::OnDestroy() {
  // Each advert holds a handler bound to this object, so none may outlive it.
  for (Slot* slot : {&banner, &interstitial, &rewarded}) slot->advert.reset();
}

void AdManager::LoadAndShowBannerAd(bool isOnTop) {
  LastBannerAdPosOnTop = isOnTop;
  const AdPosition position = isOnTop ? AdPosition::kTop : AdPosition::kBottom;
  Attempt("LoadAndShowBannerAd Crash", [&] {
    if (!banner.advert) ReCreateBannerAdView(position);
    banner.advert->Load({{kBannerKeyword}});
    // A banner that was there already may still be at the other edge.
    banner.advert->SetPosition(position);
  });
}

void AdManager::HideBannerAd() {
  banner.advert.reset();
  // A retry still waiting would otherwise load the banner again after it was hidden.
  banner.retry.Stop();
  ++timesBannerHidden;
}

void AdManager::RepositionBannerAd(AdPosition position) {
  if (banner.advert) banner.advert->SetPosition(position);
}

void AdManager::ReCreateBannerAdView(AdPosition position) {
  banner.loadTryCount = 0;
  Renew(banner);
  banner.advert->SetPosition(position);
}

void AdManager::ShowInterstitialAdForced() {
  if (!safeToShowInterstitialAd || !IsLoaded(interstitial.advert)) return;
  // If showing throws, nothing counts as on the screen and the pause does not start.
  if (!Attempt("ShowInterstitialAdForced Crash", [&] { interstitial.advert->Show(); })) return;
  interstitial.onScreen = true;
  safeToShowInterstitialAd = false;
  // Both interstitial methods test the flag, so one forced at second 100 holds back either of them
  // until second 160.
  After(kInterstitialPause, [this] { SafeToShowInterstitialAd(); });
}

void AdManager::ShowInterstitialAdIfAllowed() {
  if (!safeToShowInterstitialAd || !IsLoaded(interstitial.advert)) return;
  interstitial.advert->Show();
  interstitial.onScreen = true;
}

// Replacing the advert that is being watched would lose its reward.
bool AdManager::LoadRewardedAd() { return !rewarded.onScreen && LoadIfNeeded(rewarded); }

void AdManager::ShowRewardedAd(Action onRewardAdShown, Action onRewardAdCanceled) {
  // Leaving before the callbacks are stored keeps a second request from replacing those of the
  // advert being watched.
  if (rewarded.onScreen || !IsLoaded(rewarded.advert)) return;
  OnRewardAdComplete = std::move(onRewardAdShown);
  OnRewardAdCanceled = std::move(onRewardAdCanceled);
  // Cleared before showing, so that a reward earned with an earlier advert does not count for this
  // one.
  UserGetsReward = false;
  rewarded.onScreen = Attempt("ShowRewardedAd Crash", [&] { rewarded.advert->Show(); });
}

std::string AdManager::GetCurrentGameSceneName() const {
  const std::vector<std::string> names = GetStage().scenes.LoadedNames();
  const auto table = std::ranges::find_if(names, scene::IsTable);
  return table == names.end() ? std::string() : *table;
}

std::string AdManager::UnitOf(AdKind kind) const {
  const auto& settings = Use<AppSettings>();
  const std::string& production = kind == AdKind::kBanner         ? settings.bannerAdUnit
                                  : kind == AdKind::kInterstitial ? settings.interstitialAdUnit
                                                                  : settings.rewardedAdUnit;
  // A debug build uses test units whatever the settings say; a release build does so only for a
  // kind whose unit is empty.
  return kUseTestUnits || production.empty() ? network.TestUnit(kind) : production;
}

void AdManager::Renew(Slot& slot) {
  // The old advert goes first, so if making the new one throws, the slot is empty, which IsLoaded
  // takes as not ready.
  slot.advert.reset();
  slot.advert = network.MakeAdvert(slot.kind, UnitOf(slot.kind), std::bind_front(slot.handler, this));
}

bool AdManager::LoadIfNeeded(Slot& slot) {
  if (IsLoaded(slot.advert)) return true;
  Attempt(fmt::format("Load{}Ad Crash", slot.name), [&] {
    Renew(slot);
    slot.advert->Load({});
  });
  // False even when a load has just been started: the caller has to ask again later.
  return false;
}

bool AdManager::Attempt(std::string_view crashMessage, const Action& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Use<Telemetry>().ReportError(fmt::format("{}: {}", crashMessage, error.what()));
    return false;
  }
}

Routine UntilNoAdvertCovers() {
  constexpr auto kUncovered = [] {
    // Looked up at each test, so a manager destroyed during the wait ends it.
    const auto adverts = AdManager::Instance();
    return !adverts || !adverts->CoversScreen();
  };
  if (!kUncovered()) co_await Until(kUncovered);
}

}  // namespace orlimar
