#pragma once

#include <span>
#include <vector>

namespace orlimar::leads {

// The x of each card of a row that is centred on 0, with a gap between its groups. A card left over joins the last.
std::vector<float> RowPositions(int cardCount, float cardSpacing, float groupGap);

// Where a card that is dragged from place `held` to `x` belongs: behind the last place that it has passed.
int PlaceForDrag(std::span<const float> positions, int held, float x);

}  // namespace orlimar::leads
