#pragma once

#include "engine/ui/particles.hpp"
#include "kit/scores/basic_score_handler.hpp"

namespace orlimar {

// The end of a four-seat match: won or lost, the final scores, and the ways to another match and to the lobby.
class BasicFinalScoreBoard : public Component {
 public:
  // Builds its hidden dialog under `node`, which has to cover the screen.
  explicit BasicFinalScoreBoard(Node& node);

  // Opens the board, for a loss if `result` is 0 and for a win otherwise.
  void SetTitle(int result);
  void SetScores(float client, float top, float left, float right);
  void LoadCurrentGameScene();
  void LoadMainMenu();

  // What SetTitle was given; -1 before that.
  int status = -1;
  Dialog& dialog;
  Image& glow;
  Image& emblem;
  Label& Title;
  BasicScoreHandler& scores;
  Particles& winEffect;

 private:
  void Leave(const std::function<void()>& load);
};

}  // namespace orlimar
