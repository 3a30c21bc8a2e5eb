#pragma once

#include "lobby/hub/profile/profile_view.hpp"

namespace orlimar {

// The player's id, rank, coins, level and record. The hub looks after the name and picture in it.
class PlayerProfileUISet : public Component {
 public:
  PlayerProfileUISet(Node& node, ProfileView view);

  void ShowPlayerProfilePanel();
  void HidePlayerProfilePanel();

  void UpdateStatistics(int totalMatchPlayed, int totalMatchWin);
  void SetUI();
  void OnXPUpdate(int xpLevel, int currentXp, int totalXpNeed);

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.clear(); }
  void Start() override;

  ProfileView view;
  std::vector<Subscription> subscriptions;
};

}  // namespace orlimar
