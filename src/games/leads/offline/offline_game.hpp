#pragma once

#include <memory>

#include "games/leads/offline/offline_players.hpp"
#include "rules/deck.hpp"

namespace orlimar::leads {

// The dealer of an offline table: it seats the players, and shuffles and deals as the scene starts and on request.
// These tables play on a timetable of their own and keep no match record, so they need no controller and no rounds.
class OfflineGame : public Component {
 public:
  OfflineGame(Node& node, const OfflineTable& table, std::unique_ptr<Deck> deck);

  // Deals the deck as it lies.
  void DistributeCards();
  void StartOfNextRound();

  OfflinePlayerPool& playerPool;
  // False leaves the first deal, shuffled, to whoever calls DistributeCards.
  bool dealsAtStart = true;
  Signal<> dealt;

 private:
  void Start() override;

  const LeadGame& rules;
  std::unique_ptr<Deck> deck;
};

using HazariOfflineGame = OfflineGame;
using NinecardOfflineGame = OfflineGame;
using HazariOfflineGameManager = OfflineGame;
using NinecardOfflineGameManager = OfflineGame;
using HazariOfflineGameController = OfflineGame;
using NinecardOfflineGameController = OfflineGame;

}  // namespace orlimar::leads
