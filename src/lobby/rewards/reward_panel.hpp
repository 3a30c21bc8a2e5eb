#pragma once

#include "engine/ui/widgets.hpp"
#include "lobby/coin_display.hpp"

namespace orlimar {

struct RewardView {
  Dialog& dialog;
  Label& title;
  Node& picture;
  Label& amount;
  Button& collect;
  Particles& collectAnimation;
};

// Offers a prize, and pays the amount that it shows, once.
class RewardPanel : public Component {
 public:
  RewardPanel(Node& root, CoinDisplay& coins);

  void ShowRewardPanel(int amount);
  // Takes the panel away without paying.
  void HideRewardPanel();
  bool IsShown() const { return view.dialog.IsActive(); }
  bool IsFullyShown() const { return IsShown() && view.dialog.Opacity() == 1; }
  void CollectReward();

 private:
  Routine FadeAway();
  Routine SlideAway();

  RewardView view;
  CoinDisplay& coins;
  std::optional<int> offer;
  RoutineHandle leaving;
};

// The daily bonus, offered by the first lobby that starts a day or more after the last offer.
class RewardSystem : public Component {
 public:
  RewardSystem(Node& root, RewardPanel& panel) : Component(root), panel(panel) {}

  // The very first call only starts the wait, and so does one that cannot read the last time.
  bool ShouldGetDailyReward(float leastThresholdInMins) const;
  void ConfirmDailyReward();

 private:
  void Start() override;

  RewardPanel& panel;
};

}  // namespace orlimar
