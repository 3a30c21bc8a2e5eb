#pragma once

#include "games/poker/poker_round.hpp"
#include "kit/panels/refill_panel.hpp"

namespace orlimar::poker {

// Brings the player a new stack from the coins off the table, whether or not an advert was watched.
class ChipRefill : public Component {
 public:
  ChipRefill(Node& root, PokerRound& round);

  // A player who cannot afford it is sent to the lobby.
  void ShowRefillChipsPanel();
  void ShowRewardVideo();
  void RewardedVideoAdResult(bool complete);

  // The table may deal again.
  Signal<> refilled;

 private:
  void OnRefillButtonClick() { StartRoutine(ReInitializeClient()); }
  void UserEarnedReward() { RewardedVideoAdResult(true); }
  Routine ReInitializeClient();

  PokerRound& round;
  RefillPanel& panel;
};

// Drops an open offer of more chips off the table; then the cover behind it fades and lets taps through.
Routine HideGetMoreChips(Handle<Node> getMoreChipsPanel, Handle<Node> restartPanel);

}  // namespace orlimar::poker
