#pragma once

#include "games/leads/dressing/dressed_seat.hpp"
#include "games/leads/offline/match_loop.hpp"

namespace orlimar::leads {

// The number at which a computer seat's timer stops is drawn from this range, and its seat number added.
struct ReadyTimes {
  int least;
  int most;
};

// Makes a paid offline table wait, as a room does: the leads of a deal start when all four seats are ready.
class OfflineToOnlineManager : public Component {
 public:
  OfflineToOnlineManager(Node& node, const OfflineTable& table, MatchLoop& loop, ReadyTimes readyTimes);

 private:
  void StartTimer();
  void IncreaseReadyPlayerCount();
  void DeactivateShineForAllPlayer();

  MatchLoop& loop;
  const ReadyTimes readyTimes;
  PerSeat<Handle<OfflineToOnlinePlayerVisual>> players;
  int readyPlayerCount = 0;
};

}  // namespace orlimar::leads
