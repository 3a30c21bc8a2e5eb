#pragma once

#include "games/leads/classic/classic_table.hpp"
#include "games/leads/hand/result_board.hpp"

namespace orlimar::leads {

// The four seats by total: during a deal, between deals and at game over. Its owner gives the buttons their work.
class HazariScoreCardUI : public ResultBoard {
 public:
  HazariScoreCardUI(Node& parent, std::string name, const ClassicTable& table);

  // These two fill the card and choose its heading and buttons, without opening it.
  void LoadScoreCard(std::span<const int> scores, bool isGameOver);
  void LoadScoreCardInGame(std::span<const int> scores);

  void ShowScoreCard();
  void HideScoreCard();
  bool ScoreBoardActive() const { return open; }

  Button& m_OkayBtn;
  Button& m_BackBtn;
  Button& m_BackToHomeBtn = homeButton;
  Button& m_NewGameBtn = playAgainButton;

 private:
  void FillRows(std::span<const int> scores);
  void ShowOkayButton() { ShowOnly({&m_OkayBtn}); }
  void ShowBackButton() { ShowOnly({&m_BackBtn}); }
  void ShowNewGameButton() { ShowOnly({&m_BackToHomeBtn, &m_NewGameBtn}); }
  void ShowOnly(std::initializer_list<const Button*> shown);
  void ShowGameOverPanel();

  const std::vector<Handle<SeatView>> seats;
  Particles& m_WinEffect;
  bool open = false;
};

using ScoreCard = RankingRow;

}  // namespace orlimar::leads
