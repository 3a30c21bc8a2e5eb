/*
 * Turns places in a row of cards into x positions, and a dragged x back into a place.
 */
#include "games/leads/hand/row_layout.hpp"

#include <algorithm>

#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

std::vector<float> RowPositions(int cardCount, float cardSpacing, float groupGap) {
  // With groups of three, 13 cards make 3 the last group, so place 12, where 12 / 3 is 4, is held
  // to 3 and gets no gap before it.
  const int lastGroup = std::max(cardCount / kGroupSize - 1, 0);
  const auto fromFirst = [&](int place) {
    return cardSpacing * static_cast<float>(place) +
           groupGap * static_cast<float>(std::min(place / kGroupSize, lastGroup));
  };
  std::vector<float> positions;
  for (int place = 0; place < cardCount; ++place) positions.push_back(fromFirst(place) - fromFirst(cardCount - 1) / 2);
  return positions;
}

// Needs ascending positions and a `held` within them. A card exactly level with a neighbour has
// not passed it.
int PlaceForDrag(std::span<const float> positions, int held, float x) {
  while (held > 0 && x < positions[held - 1]) --held;
  while (held + 1 < std::ssize(positions) && x > positions[held + 1]) ++held;
  return held;
}

}  // namespace orlimar::leads
