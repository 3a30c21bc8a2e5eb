#pragma once

#include <vector>

#include "engine/geometry.hpp"
#include "rules/leads/lead_game.hpp"

// Where the cards of a classic table lie inside their seat's holder. `holder` is that node's world position, which the
// layouts add to their own units as it is: a shift of a few units.
namespace orlimar::leads {

enum class CardViewOptions { NONE = 0, STRAIGHT = 1, ROUND = 2, SPLIT = 3 };

// A position and an angle in degrees for each card, in hand order.
struct CardSlotUI {
  std::vector<Vec2> Positions;
  std::vector<float> Rotations;

  void Add(Vec2 position, float degrees) {
    Positions.push_back(position);
    Rotations.push_back(degrees);
  }
};

// A fan.
CardSlotUI GetCardSlots_Round(const LeadGame& game, int seat, int cardCount, Vec2 holder);
// The player's groups.
CardSlotUI GetCardSlots_Division(const LeadGame& game, int cardCount, Vec2 holder);
// A straight row, which at a side seat is a column.
CardSlotUI GetCardSlots_Normal(int seat, int cardCount, Vec2 holder);
// A played group, upright, from the seat's end point.
CardSlotUI GetMidCardSlots(const LeadGame& game, int seat, int cardCount);

}  // namespace orlimar::leads
