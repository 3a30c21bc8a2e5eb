#pragma once

#include "games/leads/offline/offline_table.hpp"
#include "kit/match/player.hpp"

namespace orlimar::leads {

// A seat. A computer player arranges its cards once, as it gets them; the person's go to the hand on screen.
class OfflinePlayer : public Player {
 public:
  // Is handed the start of the person's deal-in, and runs it now or later.
  using DealInGate = std::function<void(Callback)>;

  OfflinePlayer(Node& node, OfflineTable table, DealInGate gate = {})
      : Player(node), table(std::move(table)), gate(std::move(gate)) {}

 private:
  void OnCardsSet() override;
  // The match loop tells each hand when to play.
  void GetPlayingCards(const std::vector<RoundData>&, const RoundData&, CardsCallback) override {}
  void CardGoesAnimStart() { table.playerHand.Deal(distributedCards); }

  const OfflineTable table;
  DealInGate gate;
};

class OfflinePlayerPool : public PlayerPool {
 public:
  OfflinePlayerPool(Node& node, OfflineTable table) : PlayerPool(node), table(std::move(table)) {}

  void InitAllPlayers() override;

  // Set it before the table starts.
  OfflinePlayer::DealInGate dealInGate;

 private:
  const OfflineTable table;
};

using HazariOfflinePlayer = OfflinePlayer;
using NinecardOfflinePlayer = OfflinePlayer;
using HazariOfflinePlayerPool = OfflinePlayerPool;
using NinecardOfflinePlayerPool = OfflinePlayerPool;

}  // namespace orlimar::leads
