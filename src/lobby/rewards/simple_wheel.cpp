/*
 * Runs a wheel whose slices are drawn evenly: a press turns it, the chosen slice's label is read
 * back as the prize, and the reward panel is asked to offer that amount. The stored time of the
 * last spin decides between the spin button and the advert button, and a finished spin renews it.
 * spinButtonClicked marks a spin whose wait has not been started yet.
 */
#include "lobby/rewards/simple_wheel.hpp"

#include "account/coins/coin_system.hpp"
#include "base/text.hpp"
#include "lobby/rewards/rewarded_advert.hpp"
#include "lobby/rewards/timers.hpp"
#include "rules/rewards.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr float kRefreshSeconds = 60;
constexpr float kFaceOffset = 35;
constexpr int kLeastTurns = 4, kMostTurns = 6;
constexpr float kSpinSeconds = 2, kResultSeconds = 1, kShrinkSeconds = 0.5f;
constexpr int kConsolation = 200;

}  // namespace

SpinWheel::SpinWheel(Node& root, RewardPanel& rewardPanel)
    : Component(root), view(BuildWheelView(root, "simple_wheel_panel")), rewardPanel(rewardPanel) {
  // The face is turned back by the same offset that Spin adds to its target, so the two cancel and
  // the chosen slice stops upright under the pointer.
  view.face.SetRotation(-kFaceOffset);
  for (std::size_t slice = 0; slice < view.spinnerPieces.size(); ++slice) {
    view.spinnerPieces[slice].InitializePiece(PrizePicture(rewards::kWheelPrizes[slice]), rewards::kWheelPrizes[slice]);
  }
  SetCaption(view.prizeTitle, &LangKeys::WINUPTO);
  // The last prize is shown as the best one, so the table has to end with its largest.
  view.prize.SetText(std::to_string(rewards::kWheelPrizes.back()));
  WithClick(view.spin).OnClick(*this, [this] { StartRoutine(Spin()); });
  WithClick(view.watchAd).OnClick(*this, [this] { OnClickWatchAd(); });
  view.close.OnClick(*this, [this] { HideSpinWheelPanel(); });
}

void SpinWheel::Start() {
  UpdateWheelTimer();
  Every(kRefreshSeconds, kRefreshSeconds, [this] {
    // The stored time is still the old one during a spin, so a refresh then could make the buttons
    // pressable again.
    if (!spinButtonClicked) UpdateWheelTimer();
  });
}

void SpinWheel::Show() {
  UpdateWheelTimer();
  view.dialog.Open();
}

void SpinWheel::UpdateWheelTimer() {
  if (WheelTimer(*this).MinutesLeft() > 0) return HideSpinButtonWithAd();
  ShowSpinButton();
}

void SpinWheel::ShowSpinButton() {
  view.spin.SetInteractable(true);
  view.close.SetInteractable(true);
  view.spin.SetActive(true);
  view.watchAd.SetActive(false);
}

void SpinWheel::HideSpinButtonWithAd() {
  view.spin.SetActive(false);
  view.watchAd.SetActive(true);
}

void SpinWheel::OnClickWatchAd() {
  if (AdManager::Instance()->LoadRewardedAd()) {
    return WatchAdvert(
        *this, [this] { ShowSpinButton(); }, [this] { UpdateWheelTimer(); });
  }
  if (CoinSystem::Instance()->HasEnoughBalance(rewards::kNearlyBroke)) {
    SayNoAdvert();
  } else {
    ShowToast("Enjoy free coins!", "FreeCoin");
    rewardPanel.ShowRewardPanel(kConsolation);
    HideSpinWheelPanel();
  }
  UpdateWheelTimer();
}

Routine SpinWheel::Spin() {
  spinButtonClicked = true;
  view.spin.SetInteractable(false);
  view.close.SetInteractable(false);
  const int turns = GetRandom().Range(kLeastTurns, kMostTurns + 1);
  const int chosen = GetRandom().Range(0, WheelView::sliceCount);
  // For slice 2 and 4 turns this is 90 + 35 + 1440 = 1565. Taking off the present angle below
  // makes the stop independent of where the last spin ended.
  const float target =
      WheelView::kSliceDegrees * static_cast<float>(chosen) + kFaceOffset + 360 * static_cast<float>(turns);
  co_await RotateBy(view.center, target - AngleOf(view.center), kSpinSeconds);
  Label& slice = view.spinnerPieces[chosen].itemValueText;
  OnSpinEnd(slice);
  co_await Seconds(kResultSeconds);
  co_await ScaleTo(view.dialog.panel, 0.f, kShrinkSeconds);
  OnFinilizeSpin(slice);
}

void SpinWheel::OnSpinEnd(Label& slice) {
  ShakeScale(slice, 1, kResultSeconds);
  PlaySound(CommonUIAudioClips::SPIN_END);
}

void SpinWheel::OnFinilizeSpin(const Label& slice) {
  if (const std::optional<int> amount = ParseInt(slice.Text())) {
    rewardPanel.ShowRewardPanel(*amount);
    // Has to come before the flag is cleared below, because ResetWheelTimer does nothing once it
    // is down. A label that is not a number offers no prize and starts no wait.
    ResetWheelTimer();
  }
  spinButtonClicked = false;
  PutAway();
}

void SpinWheel::HideSpinWheelPanel() {
  ResetWheelTimer();
  PutAway();
}

void SpinWheel::ResetWheelTimer() {
  if (!std::exchange(spinButtonClicked, false)) return;
  WheelTimer(*this).SetToNow();
  UpdateWheelTimer();
}

void SpinWheel::PutAway() {
  // Spin shrank the panel to nothing, so its scale is restored for the next Show.
  view.dialog.panel.SetScale(1);
  view.spin.SetInteractable(true);
  view.close.SetInteractable(true);
  view.dialog.SetActive(false);
}

}  // namespace orlimar
