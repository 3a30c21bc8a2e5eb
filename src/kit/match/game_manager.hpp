#pragma once

#include <memory>

#include "kit/match/game_controller.hpp"

namespace orlimar {

// Starts a table with its scene: builds the deck, seats the players and has the controller deal.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager(Node& node, std::unique_ptr<Deck> deck, PlayerPool& playerPool, GameController& gameController,
              std::string analyticsPrefix = {});

  // Abandons the match and loads the table again.
  void Restart();
  Deck& GetDeck() const { return *deck; }

  // Goes before the name of every match event.
  const std::string AnalyticsPrefix;

 private:
  void Start() override;

  std::unique_ptr<Deck> deck;
  PlayerPool& playerPool;
  GameController& gameController;
};

// Sends the table's analytics prefix followed by `suffix`. A table without a GameManager has no prefix.
void LogMatchEvent(const std::string& suffix);

}  // namespace orlimar
