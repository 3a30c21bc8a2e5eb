#pragma once

#include "games/leads/hand/ranking_row.hpp"
#include "games/leads/hand/table_layout.hpp"

namespace orlimar::leads {

// The board on which a plain match ends: a verdict, a row for each seat, and the ways on. It is built hidden.
class ResultBoard : public Dialog {
 public:
  ResultBoard(Node& parent, std::string name);

  // "You Win", with a trophy, or "You Lose".
  void SetVerdict(bool isPlayerWin);
  void ShowTrophy(bool shown);
  void HideButtons();
  void Show(float dimming, float fadeSeconds);
  // It takes no taps from the moment it starts to leave.
  void HidePanel();

  PerSeat<Handle<RankingRow>> rows;
  Button& homeButton;
  Button& playAgainButton;

 private:
  Image& rays;
  Image& trophy;
  // Set by HideButtons: a board that lends its button places to buttons of its own still has buttons.
  bool buttonless = false;

 protected:
  Label& scoreBoardTitle;
};

using HazariOfflineScoreCardHolder = RankingRow;
using NinecardOfflineScoreCardHolder = RankingRow;

}  // namespace orlimar::leads
