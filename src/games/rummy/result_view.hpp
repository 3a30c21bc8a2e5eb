#pragma once

#include "games/rummy/final_score_board.hpp"

namespace orlimar::rummy {

// All of it is built hidden.
struct ResultView {
  // Over the table while the pot flies.
  Node& banner;
  Node& rays;
  Label& winnerLostText;
  Node& WinGO;
  Particles& winParticle;

  Dialog& GameOverMenu;
  Label& title;
  std::vector<IndianRummyFinalScoreBoard*> playerBoards;
  Button& cancelButton;
  Button& mainMenuButton;
  Button& playAgainButton;
};

ResultView BuildResultView(Node& root, int playerCount);

}  // namespace orlimar::rummy
