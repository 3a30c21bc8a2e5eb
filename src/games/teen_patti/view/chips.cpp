/*
 * Throws chips from a seat into the pot, sweeps the pot to a winner and plays the tip to the
 * dealer. The flying chips are children of the pool's node, not of the animator that sends them,
 * so an animator can hide itself while its chips stay in the pot. Collecting ends with the static
 * OnChipDestroy, which each shown chip hears and answers by going back to the pool. GetTempCoin
 * then hands the hidden chips out again.
 */
#include "games/teen_patti/view/chips.hpp"

#include "engine/audio/audio.hpp"
#include "rules/teen_patti/stakes.hpp"
#include "services/language/caption.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar::teen_patti {
namespace {

// Matched by position with kChipValues, so both arrays must keep the same length and order.
constexpr std::array kChipColors = {"white", "red", "green", "blue", "black", "purple", "gold"};
constexpr Vec2 kChipSize{46, 46};
constexpr Vec2 kLyingScale{1, 0.8f};
constexpr int kPooledChips = 24;
constexpr std::array duration = {0.55f, 0.75f, 0.95f};
constexpr std::array movingDuration = {0.65f, 0.85f, 1.05f, 1.25f, 1.45f, 2.05f};
constexpr float kCollectSeconds = 0.5f;
constexpr float kTipSeconds = 0.3f;
constexpr int kHeapChips = 20;

TeenPattieChip& AddChip(Node& parent) {
  return AddGroup(parent, "chip", At({0, 0}, kChipSize)).AddComponent<TeenPattieChip>();
}

}  // namespace

TeenPattieChip::TeenPattieChip(Node& node)
    : Component(node),
      picture(AddImage(node, "chip_picture", Filling()).SetShadow(3)),
      valueText(AddLabel(node, "chip_value", {}, theme::kAmount.Sized(14))) {}

// The value's place in kChipValues picks the colour: 500 is at index 3, hence blue. A value that
// isn't listed gives index 7, for which at() throws.
void TeenPattieChip::SetValue(int value) {
  const auto index = std::ranges::find(kChipValues, value) - kChipValues.begin();
  const std::string color = kChipColors.at(index);
  picture.SetSprite("chips/" + color);
  valueText.SetColor(color == "white" || color == "gold" ? theme::kBlackSuit : kWhite);
  // Bangla has no short word for a thousand, so its chips carry the whole number in its own digits.
  const std::string number = std::to_string(value);
  SetCaption(valueText, value < 1000 ? Caption(number) : Caption{std::to_string(value / 1000) + "K", number});
}

void TeenPattieChip::AutoDestroy() { BidCoinManager::RemoveTempCoin(node); }

// OnDisable drops the subscription, so a chip lying free in the pool does not hear the signal.
void TeenPattieChip::OnEnable() {
  onChipDestroy = TeenPattieCardAnimate::OnChipDestroy.Subscribe([this] { AutoDestroy(); });
}

void BidCoinManager::Start() {
  for (int i = 0; i < kPooledChips; ++i) Hidden(AddChip(node).node);
}

// Adds a chip when no child is free, so the pool can outgrow its first 24. Each child of this node
// must carry a TeenPattieChip.
TeenPattieChip& BidCoinManager::GetTempCoin() {
  for (Node* chip : node.Children()) {
    if (chip->IsActive()) continue;
    chip->SetActive(true);
    return *chip->GetComponent<TeenPattieChip>();
  }
  return AddChip(node);
}

void BidCoinManager::RemoveTempCoin(Node& chip) {
  // A move still running would carry the chip on after it was freed, and disturb its next flight.
  Tween::KillAll(chip);
  chip.SetActive(false);
  chip.SetCanvasPosition({0, 0});
}

TeenPattieCardAnimate::TeenPattieCardAnimate(Node& node, BidCoinManager& pool)
    : Component(node),
      pool(pool),
      coinHolder(pool.node),
      dummyCoins(node.AddChild("dummy_coins")),
      chaalAmountText(AddLabel(dummyCoins, "chaal_amount", {}, theme::kAmount)),
      audioSource(Use<Audio>()) {
  node.SetActive(false);
}

void TeenPattieCardAnimate::StartLoad(int amount) {
  node.SetActive(true);
  std::size_t sent = 0;
  // ChipsOf has to yield values from kChipValues, or SetValue throws.
  for (int value : ChipsOf(amount == kBoot ? bootLimit : amount)) {
    TeenPattieChip& chip = pool.GetTempCoin();
    chip.SetValue(value);
    chip.node.SetCanvasPosition(dummyCoins.CanvasPosition());
    chip.node.SetScale(kLyingScale);
    // The times repeat after three chips: the fourth takes 0.55 seconds again, like the first.
    MoveOnCanvasTo(chip.node, LandingPlace(), duration[sent++ % duration.size()]);
  }
  PlayChipSound();
}

// From the top of the area down to half the height of its foot, which may lie a little below the area.
Vec2 TeenPattieCardAnimate::LandingPlace() const {
  const Rect area = coinHolder.ToCanvas().Bounds(coinHolder.Size());
  // An area from y 2 to 66 gives landing heights from 1 to 66.
  return {GetRandom().Between(area.min.x, area.max.x), GetRandom().Between(area.min.y / 2, area.max.y)};
}

// Runs the callback at once, while the chips are still under way, and StopMoving half a second
// later. As the quickest flight takes 0.65 seconds, the chips vanish before they arrive.
void TeenPattieCardAnimate::StartMoving(const Node& bidHolder, const std::function<void()>& callback) {
  node.SetActive(true);
  PlayChipSound();
  const int count = coinHolder.ChildCount();
  // Counts back from the last child. Hidden chips count too, so they use up places in
  // movingDuration.
  for (int fromLast = 0; fromLast < count; ++fromLast) {
    Node& chip = coinHolder.Child(count - 1 - fromLast);
    if (chip.IsActive())
      MoveOnCanvasTo(chip, bidHolder.CanvasPosition(), movingDuration[fromLast % movingDuration.size()]);
  }
  if (callback) callback();
  After(kCollectSeconds, [this] { StopMoving(); });
}

void TeenPattieCardAnimate::StopMoving() {
  // The signal is shared by all animators, so this frees each shown chip, whichever of them sent
  // it.
  OnChipDestroy.Raise();
  node.SetActive(false);
}

void TeenPattieCardAnimate::StartTipAmountAni(const Node& dealer) {
  node.SetActive(true);
  MoveOnCanvasTo(dummyCoins, dealer.CanvasPosition(), kTipSeconds).OnComplete([this] { StopLoadTipAmount(); });
}

void TeenPattieCardAnimate::StopLoadTipAmount() {
  // The tip moved dummyCoins itself, and StartLoad launches its chips from there, so it must
  // return to the animator's origin.
  dummyCoins.SetPosition({0, 0});
  node.SetActive(false);
}

void TeenPattieCardAnimate::PlayChipSound() {
  audioSource.SetVolume(GlobalSettings::Instance()->MusicOn() ? 1 : 0);
  audioSource.SetPitch(GetRandom().Between(0.7f, 0.76f));
  audioSource.Play("chips");
}

void TestCoinSystem::Start() {
  Random& random = GetRandom();
  for (int i = 0; i < kHeapChips; ++i) {
    TeenPattieChip& chip = AddChip(node);
    const int index = random.Range(0, static_cast<int>(kChipValues.size()));
    chip.SetValue(kChipValues[index]);
    chip.node.SetPosition(FromWorld(Vec2{random.Between(-2.98f, 2.98f), random.Between(-0.15f, 0.3f)}));
    // Dearer chips are larger: 200, at index 2, gets 0.7, and from index 4 on the cap of 0.8
    // holds.
    chip.node.SetScale(std::min(0.6f + 0.05f * static_cast<float>(index), 0.8f));
  }
}

}  // namespace orlimar::teen_patti
