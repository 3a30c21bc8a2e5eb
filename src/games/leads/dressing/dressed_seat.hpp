#pragma once

#include "games/leads/hand/player_info_panel.hpp"
#include "games/leads/hand/seat_widgets.hpp"

namespace orlimar::leads {

// Statistics that make a computer player pass for a regular.
PlayerStatistics MadeUpStatistics(Random& random);

// Changes its picture; there is no voice to mute.
class FakeMuteButton : public Component {
 public:
  FakeMuteButton(Node& node, SeatWidgets& widgets);

 private:
  bool mute = false;
};

// One seat of a dressed table: its ready timer, statistics and buttons. Likes and friendships are only shown.
class OfflineToOnlinePlayerVisual : public Component {
 public:
  static constexpr int kPrepTime = 55;

  OfflineToOnlinePlayerVisual(Node& node, SeatWidgets& widgets, int playerIndex);

  // Counts down to `playerReadyTime`, or until the timer is ended; a second later the seat is ready.
  void StartPrepTimer(int playerReadyTime);
  void DeactiveTimerElements();
  void DeactivateShine() { widgets.SetShining(false); }

  // Once for each start of the timer.
  Signal<> becameReady;

 private:
  void Start() override;
  Routine CountDown(int playerReadyTime);
  void AskForOwnStatistics();
  void ShowPlayerInfo();
  void OnLikedButtonClicked();
  void OnFriendButtonClicked();

  SeatWidgets& widgets;
  const int playerIndex;
  PlayerStatistics statistics;
  bool runTimer = false;
  bool liked = false;
  bool befriended = false;
};

}  // namespace orlimar::leads
