/*
 * Offers the daily bonus and shows the panel that pays it. RewardSystem compares a stored time
 * with the wait and opens the panel, which holds the amount in offer until it is collected or
 * withdrawn. Collecting sends the coins flying and fades the dialog; HideRewardPanel drops the
 * offer and slides it away. Both exits share one routine handle, so that a new showing can stop
 * either.
 */
#include "lobby/rewards/reward_panel.hpp"

#include "account/coins/coin_system.hpp"
#include "account/saturating.hpp"
#include "account/session.hpp"
#include "kit/effects/flourishes.hpp"
#include "lobby/rewards/timers.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "rules/rewards.hpp"
#include "services/game_constants.hpp"
#include "services/language/language_selection.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr int m_DailyRewardBonus = rewards::kDailyBonus;
constexpr float kBonusWaitMinutes = 1440;

constexpr float kParkedY = 1000;
constexpr float kSlideInSeconds = 0.75f, kSlideOutSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.2f, kFadeOutSeconds = 0.5f;
constexpr float kCollectedSeconds = 2.5f;
constexpr float kCollectAnimationSeconds = 3;

RewardView BuildRewardView(Node& root) {
  Dialog& dialog = AddDialog(root, "reward_panel", {500, 470});
  Node& panel = dialog.panel;
  AddRays(panel, {0, 56}, 400);
  Image& chest = AddImage(panel, "chest", At(0, 66, 200, 200), "coins/chest");
  Pulse(chest, 1.06f, 0.9f);
  Image& ribbon = AddImage(panel, "ribbon", At(0, 222, 572, 99), "ribbon");
  ParticleStyle shower = Sparkles();
  shower.rate = 30;
  // The collect animation hangs from the root and not from the dialog, because SlideAway plays it
  // after the dialog is switched off.
  return {.dialog = dialog,
          .title = AddLabel(ribbon, "title", At(0, 8, 380, 52), {Font::kSlab, 36, theme::kInkOnGold}),
          .picture = chest,
          .amount = AddLabel(panel, "reward_amount", At(0, -78, 400, 80), theme::kDisplay.Sized(64)),
          .collect = AddButton(panel, "collect", At(0, -170, 250, 62), theme::kPrimary),
          .collectAnimation = Hidden(root.AddChild<Particles>("coin_collect", At(0, 0, 300, 200), shower))};
}

}  // namespace

RewardPanel::RewardPanel(Node& root, CoinDisplay& coins) : Component(root), view(BuildRewardView(root)), coins(coins) {
  WithClick(view.collect).OnClick(*this, [this] { CollectReward(); });
}

void RewardPanel::ShowRewardPanel(int amount) {
  // An exit still under way would go on to switch off the dialog that is being opened here.
  leaving.Stop();
  Tween::KillAll(view.dialog);
  Tween::KillAll(view.dialog.panel);
  offer = amount;
  InterfaceTexts::RewardPanelButtonText(view.title, view.collect.label, view.amount, amount);
  view.collect.SetInteractable(true);
  view.dialog.SetActive(true);
  view.dialog.SetOpacity(0);
  view.dialog.panel.SetPosition({0, kParkedY});
  MoveYTo(view.dialog.panel, 0, kSlideInSeconds);
  FadeTo(view.dialog, 1, kFadeInSeconds);
}

void RewardPanel::CollectReward() {
  if (!offer) return;
  // Emptying the offer before paying means a second press finds nothing to collect.
  const int amount = *std::exchange(offer, std::nullopt);
  const int balance = CoinSystem::Instance()->GetBalance();
  // A plain sum could overflow for a balance near the largest int; this total is for the log.
  LogEvent("daily_gift", "total_coin", SaturatingSum(balance, amount));
  view.collect.SetInteractable(false);
  Use<Telemetry>().Breadcrumb("Daily reward collect button clicked");
  coins.CoinFlyByAnimation(
      {.from = view.picture.CanvasPosition(), .amount = amount, .previous = balance, .fromWheel = true});
  leaving = StartRoutine(FadeAway());
}

// The dialog stays up for 2.5 seconds and fades for 0.5, so a guest sees the login panel about 3
// seconds after collecting.
Routine RewardPanel::FadeAway() {
  co_await Seconds(kCollectedSeconds);
  co_await FadeTo(view.dialog, 0, kFadeOutSeconds);
  view.dialog.SetActive(false);
  if (PlayfabConstants::Instance()->IsGuest()) LanguageSelectionScript::Instance()->ShowLoginPanel();
}

void RewardPanel::HideRewardPanel() {
  offer.reset();
  // Also ends a FadeAway in progress, and with it the login panel that would have followed.
  leaving.Stop();
  leaving = StartRoutine(SlideAway());
}

Routine RewardPanel::SlideAway() {
  co_await MoveYTo(view.dialog.panel, kParkedY, kSlideOutSeconds);
  view.dialog.SetActive(false);
  coins.UpdateCoinText();
  view.collectAnimation.SetActive(true);
  view.collectAnimation.Play();
  After(kCollectAnimationSeconds, [this] { Hidden(view.collectAnimation).Stop(); });
}

void RewardSystem::Start() {
  if (ShouldGetDailyReward(kBonusWaitMinutes)) ConfirmDailyReward();
}

bool RewardSystem::ShouldGetDailyReward(float leastThresholdInMins) const {
  const StoredTime lastOffer(*this, GameConstants::DAILY_BONUS_TIMER);
  const std::optional<int> minutes = lastOffer.MinutesAgo();
  // On the first check there is no stored time, so the wait begins now and no bonus is due. Later,
  // 1439 minutes are too few and 1440 are enough.
  if (!minutes) lastOffer.SetToNow();
  return minutes && static_cast<float>(*minutes) >= leastThresholdInMins;
}

void RewardSystem::ConfirmDailyReward() {
  // The wait restarts when the bonus is offered, not when it is collected, so leaving the panel
  // unanswered doesn't bring it back at the next start.
  StoredTime(*this, GameConstants::DAILY_BONUS_TIMER).SetToNow();
  panel.ShowRewardPanel(m_DailyRewardBonus);
}

}  // namespace orlimar
