#pragma once

#include "lobby/rewards/reward_panel.hpp"
#include "lobby/rewards/wheel_view.hpp"

namespace orlimar {

// A wheel on which every slice is as likely as the next. It pays nothing itself: the amount on the slice goes to the
// reward panel. It shares the reward wheel's wait.
class SpinWheel : public Component {
 public:
  // Builds its panel, closed, under the node.
  SpinWheel(Node& root, RewardPanel& rewardPanel);

  void Show();
  void HideSpinWheelPanel();
  void UpdateWheelTimer();
  void HideRewardPanel() { rewardPanel.HideRewardPanel(); }

  const WheelView view;

 private:
  void Start() override;
  void ShowSpinButton();
  void HideSpinButtonWithAd();
  void OnClickWatchAd();
  Routine Spin();
  void OnSpinEnd(Label& slice);
  void OnFinilizeSpin(const Label& slice);
  // Starts the wait, if a spin has not done so yet.
  void ResetWheelTimer();
  void PutAway();

  RewardPanel& rewardPanel;
  bool spinButtonClicked = false;
};

}  // namespace orlimar
