#pragma once

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar::teen_patti {

inline constexpr std::array kChipValues = {50, 100, 200, 500, 1000, 2000, 5000};

// One chip. While it is shown, the end of a flight to the winner returns it to the pool.
class TeenPattieChip : public Component {
 public:
  explicit TeenPattieChip(Node& node);

  // One of kChipValues.
  void SetValue(int value);
  void AutoDestroy();

 private:
  void OnEnable() override;
  void OnDisable() override { onChipDestroy.Reset(); }

  Image& picture;
  Label& valueText;
  Subscription onChipDestroy;
};

// The pool of chips, on the node of the pot's area. A hidden child is free.
class BidCoinManager : public Singleton<BidCoinManager> {
 public:
  explicit BidCoinManager(Node& node) : Singleton(node) {}

  TeenPattieChip& GetTempCoin();
  static void RemoveTempCoin(Node& chip);

 private:
  void Start() override;
};

// Flies chips from its own node into the pot, or from the pot to a winner.
class TeenPattieCardAnimate : public Component {
 public:
  // In place of a stake.
  static constexpr int kBoot = -1;
  static inline Signal<> OnChipDestroy;

  TeenPattieCardAnimate(Node& node, BidCoinManager& pool);

  void StartLoad(int amount);
  void StartMoving(const Node& bidHolder, const std::function<void()>& callback = {});
  void StopMoving();

  void StartTipAmountAni(const Node& dealer);
  void StopLoadTipAmount();
  void SetChaalText(std::string text) { chaalAmountText.SetText(std::move(text)); }

 private:
  Vec2 LandingPlace() const;
  void PlayChipSound();

  BidCoinManager& pool;
  Node& coinHolder;
  Node& dummyCoins;
  Label& chaalAmountText;
  AudioSource audioSource;
};

// A heap of chips to judge their look by.
class TestCoinSystem : public Component {
 public:
  using Component::Component;

 private:
  void Start() override;
};

}  // namespace orlimar::teen_patti
