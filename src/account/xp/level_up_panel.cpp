#include "account/xp/level_up_panel.hpp"

#include "account/coins/coin_system.hpp"
#include "account/profile/faces.hpp"
#include "account/saturating.hpp"
#include "account/xp/piece_flight.hpp"
#include "engine/audio/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "services/settings/global_settings.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar {
namespace {

constexpr double kSecondsPerLevel = 1;
constexpr int kNumberOfCoinElements = 20;
constexpr float kRaysTurnSeconds = 16;
constexpr float kPunchSeconds = 0.4f;

void ShowNumber(Label& label, int number) { label.SetText(std::to_string(number)); }

}  // namespace

LevelUpPanel::LevelUpPanel(Node& node) : Component(node), view(BuildLevelUpView(node)), coinAudioSrc(Use<Audio>()) {
  coinAudioSrc.SetClip("coin_collect");
  view.collectButton.OnClick(*this, [this] { CoinFlyByAnimation(); });
}

void LevelUpPanel::ShowLevelUpAnim(int previous, int level) {
  if (level <= previous) return;
  gift = 0;
  ShowNumber(view.crowmTextOne, previous - 1);
  ShowNumber(view.coinAmountText, gift);
  ShowNumber(view.playerTotalCoinText, CoinSystem::Instance()->GetBalance());
  ShowOwnAvatar(view.playerImage);
  view.collectButton.SetActive(false);
  view.dialog.Open();
  RotateBy(view.rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(kForever);
  LevelUpAnimSound();
  StartRoutine(CountLevels(previous, level));
}

Routine LevelUpPanel::CountLevels(int previous, int level) {
  for (int left = previous; left < level; ++left) {
    co_await Seconds(kSecondsPerLevel);
    gift += LevelPassGiftCoinAmount(left);
    ShowNumber(view.crowmTextOne, left);
    ShowNumber(view.coinAmountText, gift);
    PunchScale(view.badge, {0.15f, 0.15f}, kPunchSeconds);
  }
  ShowNumber(view.crowmTextOne, level);
  view.confetti.Play();
  view.collectButton.SetInteractable(true);
  view.collectButton.SetActive(true);
}

void LevelUpPanel::LevelUpAnimSound() {
  PlaySound(CommonUIAudioClips::LEVELUP_ANIM_SOUND);
  PlaySound(CommonUIAudioClips::LEVELUP_BADGE_SOUND);
}

void LevelUpPanel::CoinFlyByAnimation() {
  view.collectButton.SetInteractable(false);
  balanceBefore = CoinSystem::Instance()->GetBalance();
  coinsLanded = 0;
  CoinSystem::Instance()->AddCoins(gift, false);
  const Vec2 target = view.coinTargetPosition.CanvasPosition();
  PieceFlight coins{.sprite = "coin", .count = kNumberOfCoinElements};
  FlyPieces(view.coinHolderTwo, target, coins);
  coins.onLanded = Guard([this] { CoinLanded(); });
  FlyPieces(view.coinHolderOne, target, coins);
}

void LevelUpPanel::CoinLanded() {
  if (GlobalSettings::Instance()->MusicOn() && !coinAudioSrc.IsPlaying()) coinAudioSrc.Play();
  const int arrived = gift * ++coinsLanded / kNumberOfCoinElements;
  ShowNumber(view.playerTotalCoinText, SaturatingSum(balanceBefore, arrived));
  ShowNumber(view.coinAmountText, gift - arrived);
  if (coinsLanded == kNumberOfCoinElements) HideLevelUpAnim();
}

void LevelUpPanel::HideLevelUpAnim() {
  Tween::KillAll(view.rays);
  view.dialog.Close();
  collected.Raise();
}

}  // namespace orlimar
