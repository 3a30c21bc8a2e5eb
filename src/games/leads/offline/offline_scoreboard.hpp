#pragma once

#include "games/leads/offline/offline_game.hpp"

namespace orlimar::leads {

// Keeps the score of a match, and decides what follows each deal.
class OfflineScoreboard : public Component {
 public:
  OfflineScoreboard(Node& node, OfflineTable table, OfflineGame& game)
      : Component(node), table(std::move(table)), game(game) {}

  // When a lead has been judged.
  virtual void SetPlayerScore(int seat, int score) { playerScores.at(seat) += score; }
  // When its cards have reached the winner.
  virtual void SetPlayerScoreInGameUi(int seat, int lead) = 0;
  // After the last lead, which `lastWinner` took.
  virtual Routine CloseDeal(int lastWinner, bool isAdvertDue) = 0;

  const PerSeat<int>& Scores() const { return playerScores; }

 protected:
  const OfflineTable table;
  OfflineGame& game;
  PerSeat<int> playerScores{};
};

}  // namespace orlimar::leads
