#pragma once

#include "games/leads/hand/table_layout.hpp"
#include "kit/seats/seat_view.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar::leads {

// The match's totals as the table shows them, lead by lead. The player's own is written on their seat.
class HazariScores {
 public:
  explicit HazariScores(SeatView& ownSeat) : playerScoreText(ownSeat.amountText) {
    ownSeat.ShowAmountLine(true);
    Write(0);
  }

  const PerSeat<int>& Totals() const { return playerAndAiScore; }
  void UpdateScore(int seat, int score) { SetScore(seat, playerAndAiScore.at(seat) + score); }
  void SetScore(int seat, int score) {
    playerAndAiScore.at(seat) = score;
    if (seat == kOwnSeat) Write(score);
  }
  // The text stays as it is.
  void ResetScore() { playerAndAiScore = {}; }

  // A second sum of the player's points, which shares the text.
  void UpdatePlayerScore(int score) { Write(_playerScoreCurrentRound += score); }
  void ResetPlayerScore() { Write(_playerScoreCurrentRound = 0); }

 private:
  void Write(int score) { InterfaceTexts::SetLanguageForHazariPlayerScore(playerScoreText, score); }

  Label& playerScoreText;
  PerSeat<int> playerAndAiScore{};
  int _playerScoreCurrentRound = 0;
};

}  // namespace orlimar::leads
