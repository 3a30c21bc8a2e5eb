/*
 * Turns passed levels into coins, in three stages. Owe keeps a range of levels in the enciphered
 * store; ShowOwedGift reads it, sums the coins into `owed` and opens the panel; Pay moves that sum
 * to the wallet. `owed` holds the whole unpaid sum from the moment of opening, while `gift` only
 * follows the count on the screen. Collecting pays first and animates afterwards, so the flying
 * coins change labels and not the balance.
 */
#include "account/xp/level_up_panel.hpp"

#include "account/back_key.hpp"
#include "account/coins/coin_bridge.hpp"
#include "account/coins/coin_system.hpp"
#include "account/crypto_engine.hpp"
#include "account/enciphered_store.hpp"
#include "account/profile/faces.hpp"
#include "account/saturating.hpp"
#include "base/text.hpp"
#include "engine/audio/audio.hpp"
#include "engine/tween/tweens.hpp"
#include "platform/device/preferences.hpp"
#include "rules/rewards.hpp"
#include "services/effects/coin_flight.hpp"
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
  PressOnBackKey(view.dialog, view.collectButton);
}

void LevelUpPanel::Owe(int previous, int level) {
  if (level <= previous) return;
  if (const auto owed = Owed()) {
    // The range widens to span both: 3 to 5 on record and 5 to 6 now become 3 to 6. Owing the same
    // levels again leaves the record as it was, so repeated calls do not double a gift.
    previous = std::min(previous, owed->first);
    level = std::max(level, owed->second);
  }
  EncipheredStore(*this).Write(kOwedKey, fmt::format("{} {}", previous, level));
}

void LevelUpPanel::ShowOwedGift() {
  // After payment `owed` is 0 but the panel stays open while the coins fly, so both conditions are
  // needed.
  if (owed > 0 || IsOpen()) return;
  if (const auto levels = Owed()) ShowLevelUpAnim(levels->first, levels->second);
}

std::optional<std::pair<int, int>> LevelUpPanel::Owed() const {
  std::optional<std::string> plain;
  try {
    plain = EncipheredStore(*this).Read(kOwedKey);
  } catch (const CipherError&) {
    return std::nullopt;
  }
  const std::vector<std::string> levels = Split(plain.value_or(""), ' ');
  if (levels.size() != 2) return std::nullopt;
  const std::optional<int> previous = ParseInt(levels[0]);
  const std::optional<int> level = ParseInt(levels[1]);
  // "3 5" means that levels 3 and 4 were left and 5 was reached. A missing, unreadable or
  // malformed record, or a range that does not rise from 1 or more, counts as nothing owed.
  if (!previous || !level || *previous < 1 || *level <= *previous) return std::nullopt;
  return std::pair{*previous, *level};
}

void LevelUpPanel::ShowLevelUpAnim(int previous, int level) {
  // The full sum is set before the count starts, so a lobby destroyed halfway through still pays
  // all of it.
  for (int left = previous; left < level; ++left) owed += rewards::LevelPassGiftCoinAmount(left);
  gift = 0;
  // The count shows `previous` after its first second, so the badge starts one below: for 3 to 5
  // it reads 2, 3, 4 and then 5.
  ShowNumber(view.crowmTextOne, std::max(previous - 1, 1));
  ShowNumber(view.coinAmountText, gift);
  ShowNumber(view.playerTotalCoinText, CoinSystem::Instance()->GetBalance());
  ShowOwnAvatar(view.playerImage);
  view.collectButton.SetActive(false);
  view.dialog.Open();
  RotateBy(view.rays, -360, kRaysTurnSeconds).Ease(ease::Linear).Loops(kForever);
  LevelUpAnimSound();
  StartRoutine(CountLevels(previous, level));
}

// The gift leaves the levels owed and joins the coins owed to the server in one write, so that a kill at any moment
// neither loses nor doubles it.
void LevelUpPanel::Pay() {
  const auto wallet = CoinSystem::Instance();
  // Without a wallet the record stays for a later lobby. After a collection `owed` is 0, so the
  // call from OnDestroy pays nothing more.
  if (!wallet || owed <= 0) return;
  Use<Preferences>().DeleteKey(kOwedKey);
  if (const auto bridge = CoinSystemUtilities::Instance()) return bridge->AddCoinsOnRecord(std::exchange(owed, 0));
  wallet->AddCoins(std::exchange(owed, 0), false);
}

Routine LevelUpPanel::CountLevels(int previous, int level) {
  for (int left = previous; left < level; ++left) {
    co_await Seconds(kSecondsPerLevel);
    gift += rewards::LevelPassGiftCoinAmount(left);
    ShowNumber(view.crowmTextOne, left);
    ShowNumber(view.coinAmountText, gift);
    PunchScale(view.badge, {0.15f, 0.15f}, kPunchSeconds);
  }
  ShowNumber(view.crowmTextOne, level);
  view.confetti.Play();
  // An earlier collection on the same panel has left the button disabled.
  view.collectButton.SetInteractable(true);
  view.collectButton.SetActive(true);
}

void LevelUpPanel::LevelUpAnimSound() {
  PlaySound(CommonUIAudioClips::LEVELUP_ANIM_SOUND);
  PlaySound(CommonUIAudioClips::LEVELUP_BADGE_SOUND);
}

void LevelUpPanel::CoinFlyByAnimation() {
  view.collectButton.SetInteractable(false);
  // Read before Pay, so that the purse label climbs from the old balance as the coins land.
  balanceBefore = CoinSystem::Instance()->GetBalance();
  coinsLanded = 0;
  Pay();
  CoinFlight coins{.sources = {view.coinHolderTwo.CanvasPosition()},
                   .target = view.coinTargetPosition.CanvasPosition(),
                   .count = kNumberOfCoinElements,
                   .radius = 1};
  FlyCoins(node, coins);
  coins.sources = {view.coinHolderOne.CanvasPosition()};
  // Only the second flight reports its landings. If both did, 40 would be counted and the amount
  // arrived would pass the gift.
  coins.onLanding = Guard([this] { CoinLanded(); });
  FlyCoins(node, coins);
}

void LevelUpPanel::CoinLanded() {
  if (GlobalSettings::Instance()->MusicOn() && !coinAudioSrc.IsPlaying()) coinAudioSrc.Play();
  // Multiplying before dividing lets the shares add up exactly: of a gift of 50, the first coin
  // brings 2, seven bring 17 and all twenty bring 50.
  const int arrived = gift * ++coinsLanded / kNumberOfCoinElements;
  ShowNumber(view.playerTotalCoinText, SaturatingSum(balanceBefore, arrived));
  ShowNumber(view.coinAmountText, gift - arrived);
  if (coinsLanded == kNumberOfCoinElements) HideLevelUpAnim();
}

void LevelUpPanel::HideLevelUpAnim() {
  // The rays turn forever, so the tween has to be ended here, or the next opening would add
  // another to it.
  Tween::KillAll(view.rays);
  view.dialog.Close();
}

}  // namespace orlimar
