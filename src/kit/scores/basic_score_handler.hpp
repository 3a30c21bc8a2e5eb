#pragma once

#include <array>

#include "engine/ui/widgets.hpp"

namespace orlimar {

// The columns of a score sheet, from left to right: the player, then the top, left and right seats.
inline constexpr int kScoreColumns = 4;
inline constexpr float kScoreColumnWidth = 160;
constexpr float ScoreColumnX(int column) { return (static_cast<float>(column) - 1.5f) * kScoreColumnWidth; }

// One row of four scores.
class BasicScoreHandler : public Plate {
 public:
  static constexpr Vec2 kSize{kScoreColumns * kScoreColumnWidth, 44};

  BasicScoreHandler(Node& parent, std::string name, const PlateStyle& look, const TextStyle& text);

  void SetScores(std::string client, std::string top, std::string left, std::string right);

  std::array<Label*, kScoreColumns> scores;
};

}  // namespace orlimar
