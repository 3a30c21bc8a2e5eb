#pragma once

#include "games/leads/hand/result_board.hpp"
#include "games/leads/offline/offline_scoreboard.hpp"

namespace orlimar::leads {

// Hazari's totals and dealer mark. The match, of which a scene has one, ends after the deal that brings a seat to a
// thousand.
class HazariOfflineScoreboard : public OfflineScoreboard {
 public:
  HazariOfflineScoreboard(Node& node, const OfflineTable& table, OfflineGame& game);

  void SetPlayerScore(int seat, int score) override;
  void SetPlayerScoreInGameUi(int seat, int lead) override;
  Routine CloseDeal(int lastWinner, bool isAdvertDue) override;
  // `callback` runs once the board is off the screen.
  void HideScoreboard(std::function<void()> callback = {});

  // At a dressed table, in place of the plain board: the totals, and the player's PrizePosition.
  Signal<const PerSeat<int>&, int> dressedMatchEnded;

 private:
  std::string TotalText(int seat) const;
  void MoveDealerIcon(int seat);
  // False while the match goes on.
  bool ShowScoreboard();
  void ShowMatchEndAnim(bool isPlayerWin);
  void LoadScoreBoard(bool isPlayerWin);

  Image& dealerIcon;
  ResultBoard& board;
  Particles& winParticle;
};

}  // namespace orlimar::leads
