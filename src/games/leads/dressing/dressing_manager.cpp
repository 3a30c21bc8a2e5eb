/*
 * Holds back the leads of each deal until four seats have reported ready. A dealt hand starts the
 * timers, each timer's end raises becameReady, and the fourth report starts play. Pressing play
 * merely cuts the player's own timer short, so that seat reports through the same path as the
 * others.
 */
#include "games/leads/dressing/dressing_manager.hpp"

namespace orlimar::leads {

OfflineToOnlineManager::OfflineToOnlineManager(Node& node, const OfflineTable& table, MatchLoop& loop,
                                               ReadyTimes readyTimes)
    : Component(node), loop(loop), readyTimes(readyTimes) {
  PlayerHand& hand = table.playerHand;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    players[seat] = node.AddComponent<OfflineToOnlinePlayerVisual>(AddSeatWidgets(*table.seats[seat]), seat);
    players[seat]->becameReady.Connect(*this, [this, &hand, seat] {
      // The player's hand is committed here, before the seat is counted, because this count may be
      // the one that starts play.
      if (seat == kOwnSeat) hand.Ready();
      IncreaseReadyPlayerCount();
    });
  }
  hand.dealtIn.Connect(*this, [this] { StartTimer(); });
  hand.playPressed.Connect(*this, [this] { players[kOwnSeat]->DeactiveTimerElements(); });
}

void OfflineToOnlineManager::StartTimer() {
  players[kOwnSeat]->StartPrepTimer(0);
  for (int seat = 1; seat < kSeatCount; ++seat) {
    players[seat]->StartPrepTimer(GetRandom().Range(readyTimes.least, readyTimes.most + 1) + seat);
  }
}

void OfflineToOnlineManager::IncreaseReadyPlayerCount() {
  if (++readyPlayerCount < kSeatCount) return;
  // Reset before StartPlay, so that the next deal counts from zero.
  readyPlayerCount = 0;
  DeactivateShineForAllPlayer();
  loop.StartPlay();
}

void OfflineToOnlineManager::DeactivateShineForAllPlayer() {
  for (const auto& player : players) player->DeactivateShine();
}

}  // namespace orlimar::leads
