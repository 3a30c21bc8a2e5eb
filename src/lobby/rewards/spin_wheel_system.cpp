/*
 * Runs a weighted wheel that hands its prize to the coin display. A press of Spin draws the slice
 * first and then aims the turn at it; at nine tenths of the time CompleteSpin stores the moment,
 * refreshes the buttons and sends off the coins. isSpinComplete holds back button refreshes until
 * the prize is decided, while isSpinning keeps the panel from closing until the coins land. A
 * watched advert is kept as a flag in the preferences, which offers a spin despite the wait and is
 * used up by the press.
 */
#include "lobby/rewards/spin_wheel_system.hpp"

#include "account/coins/coin_system.hpp"
#include "engine/audio/audio.hpp"
#include "lobby/rewards/rewarded_advert.hpp"
#include "lobby/rewards/timers.hpp"
#include "platform/device/preferences.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "rules/rewards.hpp"
#include "services/language/interface_texts.hpp"
#include "services/services.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {
namespace {

constexpr char kAdWatchedKey[] = "IsAdWatchedKey";
// The count starts at 1, so two adverts bring it to 3 and the button stays away until the local
// date changes.
constexpr int kWatchAdCountLimit = 3;
constexpr float kRefreshSeconds = 10;

constexpr float kWholeTurns = 12 * 360;
// The spin's ease leaves less than a degree to go by then.
constexpr float kPaysAtShare = 0.9f;
constexpr float kJerkDegrees = -12, kJerkSeconds = 0.2f;

constexpr float kFadeInSeconds = 0.7f, kFadeOutSeconds = 0.6f, kHideSeconds = 0.2f;
constexpr float kGlowDelay = 0.3f, kGlowInSeconds = 0.5f, kGlowOutSeconds = 0.25f;
constexpr float kCloseLockedSeconds = 1;

}  // namespace

SpinWheelSystem::SpinWheelSystem(Node& root, CoinDisplay& coins, Node& readyBadge)
    : Singleton(root),
      view(BuildWheelView(root, "wheel_panel")),
      coins(coins),
      readyBadge(readyBadge),
      tickSound(Use<Audio>()) {
  // Weights and prizes are matched by index, so both tables must keep the same order.
  for (std::size_t slice = 0; slice < spinWheelPieceData.size(); ++slice) {
    const int prize = rewards::kWheelPrizes[slice];
    spinWheelPieceData[slice] = {rewards::kWheelWeights[slice], PrizePicture(prize), prize};
    view.spinnerPieces[slice].InitializePiece(spinWheelPieceData[slice].sprite, prize);
  }
  view.close.OnClick(*this, [this] { CloseSpinWheelPanel(0); });
  WithClick(view.spin).OnClick(*this, [this] { OnClickSpin(); });
  WithClick(view.watchAd).OnClick(*this, [this] { OnClickWatchAd(); });
}

void SpinWheelSystem::Start() {
  UpdateWheelTimer();
  Every(kRefreshSeconds, kRefreshSeconds, [this] { UpdateWheelTimer(); });
}

// A spin that the lobby does not see to its end has paid nothing, so its advert still counts.
void SpinWheelSystem::OnDestroy() {
  // The press cleared the flag, so it is put back here. A spin without an advert needs nothing, as
  // its time is stored only by CompleteSpin.
  if (!isSpinComplete && spinIsForAdvert) SetIsAdWatched(true);
}

void SpinWheelSystem::OpenSpinWheelPanel() {
  // A close still under way would otherwise go on to fade and switch off the panel that is being
  // opened.
  closing.Stop();
  Tween::KillAll(view.dialog);
  Tween::KillAll(view.glow);
  view.close.SetInteractable(false);
  // isSpinning is read when the second is over, so a spin begun meanwhile keeps the button locked.
  After(kCloseLockedSeconds, [this] { view.close.SetInteractable(!isSpinning); });
  UpdateWheelTimer();
  ShowBestPrize();
  LogEvent("spinner_window_open");

  view.center.SetRotation(0);
  view.dialog.SetActive(true);
  view.dialog.SetBlocksTouches(true);
  view.dialog.SetOpacity(0);
  FadeTo(view.dialog, 1, kFadeInSeconds);
  view.glow.SetScale(0);
  ScaleTo(view.glow, 1, kGlowInSeconds).Delay(kGlowDelay);
}

void SpinWheelSystem::CloseSpinWheelPanel(float delay) {
  if (isSpinning || closing.IsRunning()) return;
  // The click comes after the test, so a refused close makes no sound.
  PlayClick();
  closing = StartRoutine(ClosePanel(delay));
}

Routine SpinWheelSystem::ClosePanel(float delay) {
  Tween::KillAll(view.dialog);
  Tween::KillAll(view.glow);
  view.dialog.SetBlocksTouches(false);
  co_await Seconds(delay);
  ScaleTo(view.glow, 0.f, kGlowOutSeconds);
  FadeTo(view.dialog, 0, kFadeOutSeconds);
  co_await Seconds(delay + kHideSeconds);
  view.dialog.SetActive(false);
}

void SpinWheelSystem::UpdateWheelTimer() {
  // The stored time is not renewed until CompleteSpin, so a refresh in mid-turn could offer the
  // same spin again.
  if (!isSpinComplete) return;
  const int minutes = WheelTimer(*this).MinutesLeft();
  if (minutes <= 0 || GetIsAdWatched()) return ShowSpinButton();
  view.timer.SetActive(true);
  // A full wait of 1439 minutes is passed on as 23 hours and 59 minutes.
  InterfaceTexts::ChangeLanguageForNextSpinText(view.timer, minutes / 60, minutes % 60);
  HideSpinButtonWithAd();
}

void SpinWheelSystem::ShowSpinButton() {
  view.watchAd.SetActive(false);
  view.timer.SetActive(false);
  view.spin.SetActive(true);
  readyBadge.SetActive(true);
}

void SpinWheelSystem::HideSpinButtonWithAd() {
  view.watchAd.SetActive(CountOfWatchAdButtonClick() < kWatchAdCountLimit);
  view.spin.SetActive(false);
  readyBadge.SetActive(false);
}

std::string SpinWheelSystem::WatchAdCountKey() const { return DayMonthYear(Use<Clock>().Now()) + "watchAd"; }

int SpinWheelSystem::CountOfWatchAdButtonClick() {
  auto& preferences = Use<Preferences>();
  const std::string key = WatchAdCountKey();
  if (!preferences.HasKey(key)) preferences.SetInt(key, 1);
  return preferences.GetInt(key);
}

bool SpinWheelSystem::GetIsAdWatched() const { return Use<Preferences>().GetInt(kAdWatchedKey) == 1; }

void SpinWheelSystem::SetIsAdWatched(bool value) { Use<Preferences>().SetInt(kAdWatchedKey, value ? 1 : 0); }

void SpinWheelSystem::OnClickWatchAd() {
  RestButton(view.watchAd);
  LogEvent("watch_ad_button_clicked");
  if (AdManager::Instance()->LoadRewardedAd()) {
    LogEvent("reward_ad_loaded");
    // Counted before the outcome is known, so a cancelled advert uses up one of the day's as well.
    Use<Preferences>().SetInt(WatchAdCountKey(), Use<Preferences>().GetInt(WatchAdCountKey()) + 1);
    const auto grantSpin = [this] {
      SetIsAdWatched(true);
      LogEvent("reward_ad_fully_watched");
      ShowSpinButton();
    };
    WatchAdvert(*this, grantSpin, [this] { UpdateWheelTimer(); });
  } else if (!CoinSystem::Instance()->HasEnoughBalance(rewards::kNearlyBroke)) {
    ShowToast("Enjoy free spin!", "FreeSpin");
    ShowSpinButton();
  } else {
    LogEvent("reward_ad_not_available");
    SayNoAdvert();
  }
}

void SpinWheelSystem::OnClickSpin() {
  view.spin.SetActive(false);
  view.close.SetInteractable(false);
  // Has to be read before the next line clears the flag, since OnDestroy relies on it to give the
  // spin back.
  spinIsForAdvert = GetIsAdWatched();
  SetIsAdWatched(false);
  ShowBestPrize();
  isSpinComplete = false;
  isSpinning = true;
  std::array<int, WheelView::sliceCount> weights{};
  std::ranges::transform(spinWheelPieceData, weights.begin(), &SpinWheelPieceData::probability);
  StartRoutine(Spin(rewards::PickByWeight(weights, GetRandom())));
}

Routine SpinWheelSystem::Spin(int sliceIndex) {
  // The last turn may still be running, as a spin pays before its tween ends; it is stopped before
  // the angle is read.
  Tween::KillAll(view.center);
  prevZRot = AngleOf(view.center);
  // From an angle of 90, slice 3 gives a target of 135 + 4320 and so a turn of 4365 degrees, which
  // ends at 135.
  const float target = WheelView::kSliceDegrees * static_cast<float>(sliceIndex) + kWholeTurns;
  RotateBy(view.center, target - prevZRot, spinDuration).Ease(ease::OutQuart).OnUpdate([this] { Tick(); });
  co_await Seconds(spinDuration * kPaysAtShare);
  PunchScale(view.spinnerPieces[sliceIndex].itemValueText, {0.35f, 0.35f}, 1, 4);
  CompleteSpin(spinWheelPieceData[sliceIndex].value);
}

void SpinWheelSystem::Tick() {
  const float angle = AngleOf(view.center);
  // The very first tick comes after half a slice, at the edge of the slice under the pointer, and
  // later ones a whole slice apart. When the angle wraps from 359 to 0 the difference looks large,
  // so the first test waits until the angle reaches 22.5, which is the next edge.
  if (std::round(angle) < tickAngle / 2 || std::abs(prevZRot - angle) <= tickAngle) return;
  if (GlobalSettings::Instance()->MusicOn()) {
    tickSound.SetPitch(GetRandom().Between(0.9f, 1.1f));
    tickSound.Play("wheel_tick");
  }
  // Ends the jerk before this one, so that the pointer starts from rest and the jerks do not add
  // up.
  Tween::CompleteAll(view.tickHolder);
  PunchRotation(view.tickHolder, kJerkDegrees, kJerkSeconds);
  prevZRot = angle;
  tickAngle = WheelView::kSliceDegrees;
}

void SpinWheelSystem::CompleteSpin(int prize) {
  // Set before the call of UpdateWheelTimer below, which returns at once while this is false.
  isSpinComplete = true;
  PlaySound(CommonUIAudioClips::SPIN_END);
  const std::string now = WheelTimer(*this).SetToNow();
  UpdateWheelTimer();
  LogEvent("spin_button_clicked", "coin", prize);

  SetCaption(view.prizeTitle, {"You won", "আপনি জিতেছেন"});
  view.prize.SetText(std::to_string(prize));
  view.winParticle.Play();
  const auto release = [this] {
    // A free spin may have begun while these coins flew.
    isSpinning = !isSpinComplete;
    view.close.SetInteractable(!isSpinning);
  };
  coins.CoinFlyByAnimation({.from = view.center.CanvasPosition(),
                            .amount = prize,
                            .previous = CoinSystem::Instance()->GetBalance(),
                            .fromWheel = true,
                            .onLanded = release});
  // Last, so that a listener that fails cannot cost the prize.
  try {
    OnWheelSpin.Raise(now);
  } catch (const std::exception& error) {
    Use<Telemetry>().Breadcrumb(std::string(error.what()) + " Error updating wheel timer");
  }
}

void SpinWheelSystem::ShowBestPrize() {
  SetCaption(view.prizeTitle, &LangKeys::WINUPTO);
  view.prize.SetText(std::to_string(std::ranges::max(spinWheelPieceData, {}, &SpinWheelPieceData::value).value));
}

}  // namespace orlimar
