#pragma once

#include <optional>
#include <vector>

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

// How groups of cards lie in a row, in world units.
struct RowLayout {
  float pitch;
  // After each group.
  float gap;
  // Half of this for each group moves a row of several to the left.
  float centring;
};

inline constexpr RowLayout kHandRow{.pitch = 0.75f, .gap = 15.f / 17, .centring = 0.75f};
inline constexpr RowLayout kDraggedRow{.pitch = 0.8f, .gap = 0.8f, .centring = 8.f / 13};
inline constexpr RowLayout kScoreboardRow{.pitch = 0.4f, .gap = 8.f / 11, .centring = 0.5f};

// The x of each card of each group, in canvas units from the row's middle.
using CardPlaces = std::vector<std::vector<float>>;

// An empty group takes no room, and a dragged card more than the others.
CardPlaces PlaceCards(const Groups& groups, const RowLayout& layout, std::optional<IndianRummyCard> dragged = {});

}  // namespace orlimar::rummy
