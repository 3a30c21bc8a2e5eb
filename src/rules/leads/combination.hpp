#pragma once

#include "rules/leads/lead_game.hpp"
#include "rules/run.hpp"

namespace orlimar {

// The one number by which groups are compared: higher is stronger. 0 if a card is missing (`Card{}`) or is no card.
float GetCombinationValue(const LeadGame& game, Card a, Card b, Card c);

struct BestThree {
  float value;
  int leftOut;
};
// Of equal choices, the one that leaves out the later card.
BestThree BestThreeOfFour(const LeadGame& game, std::span<const Card, 4> cards);

// A group of four is worth its best three, and one of fewer than three nothing.
float GroupValue(const LeadGame& game, std::span<const Card> group);
// The value of each group of a row, left to right, also once its first groups have been played.
std::vector<float> GroupValues(const LeadGame& game, std::span<const Card> row);

Combination CombinationOf(const LeadGame& game, double value);
// "Troy", "Color-Run", "Run", "Color", "Pair" or "High-Card".
std::string_view CombinationName(Combination combination);
std::string_view GetNameByCombo(const LeadGame& game, double value);

}  // namespace orlimar
