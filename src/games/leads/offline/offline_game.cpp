/*
 * Seats the players and deals to them from one shuffled deck, picking each hand by the player's
 * index in the pool. Start prepares the deck and the seats first, since DistributeCards needs both
 * cards and players.
 */
#include "games/leads/offline/offline_game.hpp"

namespace orlimar::leads {

OfflineGame::OfflineGame(Node& node, const OfflineTable& table, std::unique_ptr<Deck> deck)
    : Component(node),
      playerPool(node.AddChild("players").AddComponent<OfflinePlayerPool>(table)),
      rules(table.description.rules),
      deck(std::move(deck)) {}

void OfflineGame::Start() {
  deck->Init();
  playerPool.InitAllPlayers();
  deck->ShuffleCards();
  if (dealsAtStart) DistributeCards();
}

void OfflineGame::DistributeCards() {
  for (Player* player : playerPool.GetPlayers()) {
    player->SetCards(DealHand(rules, deck->Cards(), player->indexInPlayerPool));
  }
  // By now each player has been given cards, though the person's deal-in may still be waiting at
  // the gate.
  dealt.Raise();
}

void OfflineGame::StartOfNextRound() {
  deck->ShuffleCards();
  DistributeCards();
}

}  // namespace orlimar::leads
