#pragma once

#include "kit/seats/seat_view.hpp"

namespace orlimar::leads {

// One seat on a final board: its place, picture, name and score.
class RankingRow : public Plate {
 public:
  static constexpr float kHeight = 62;
  static constexpr float kPitch = 70;

  RankingRow(Node& parent, std::string name, int place);

  // Takes the picture and the name that the seat shows now. The player's own row stands out.
  void Show(const SeatView& seat, int points, bool isOwn);
  void ChangeTextColor(Color color);

  // A medal for the first three places.
  Node& rank;
  Image& playerImage;
  Label& playerName;
  Label& score;
};

// The row of a place, counted from 1, in a list whose top row is centred on `top`.
RankingRow& AddRankingRow(Node& parent, int place, Vec2 top, float width);

}  // namespace orlimar::leads
