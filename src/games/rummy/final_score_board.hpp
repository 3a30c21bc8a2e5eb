#pragma once

#include "games/rummy/player.hpp"

namespace orlimar::rummy {

// One seat's row of the game-over menu: its place, picture, name, cards and score.
class IndianRummyFinalScoreBoard : public Plate {
 public:
  static constexpr Vec2 kSize{1090, 102};

  // `place` counts from 1.
  IndianRummyFinalScoreBoard(Node& parent, std::string name, int place);

  // Takes the seat's cards off the table.
  void ShowScore(const IndianRummyPlayer& player);

 private:
  void ScoreBoardCardPosition(const IndianRummyPlayer& player);

  Image& playerPic;
  Label& playerName;
  Label& playerScore;
  Node& cards;
};

}  // namespace orlimar::rummy
