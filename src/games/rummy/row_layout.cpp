/*
 * Turns groups of cards into x positions by walking one running x from left to right.
 */
#include "games/rummy/row_layout.hpp"

#include "engine/geometry.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kRoomForDragged = 0.4f;

}  // namespace

CardPlaces PlaceCards(const Groups& groups, const RowLayout& layout, std::optional<IndianRummyCard> dragged) {
  const auto cards = static_cast<float>(Flatten(groups).size() - (dragged ? 1 : 0));
  const auto groupCount = static_cast<float>(groups.size());
  // Groups of 3 and 4 in the hand row start at -(6 * 0.75 + 2 * 0.75) / 2 = -3. A single group of
  // 13 gets no centring shift and runs from -4.5 to 4.5.
  float x = -((cards - 1) * layout.pitch + (groupCount > 1 ? groupCount * layout.centring : 0)) / 2;
  CardPlaces places;
  for (const Group& group : groups) {
    std::vector<float>& row = places.emplace_back();
    for (IndianRummyCard card : group) {
      row.push_back(FromWorld(x));
      x += layout.pitch + (card == dragged ? kRoomForDragged : 0);
    }
    if (!group.empty()) x += layout.gap;
  }
  return places;
}

}  // namespace orlimar::rummy
