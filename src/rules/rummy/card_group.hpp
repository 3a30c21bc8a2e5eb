#pragma once

#include <string_view>

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

// GetGroupType gives only NOT_CORRENT, SET, IMPURE_SEQUNCE and PURE_SEQUNCE.
enum class RummyCardGroupType {
  NOT_CORRENT,
  FRIST_LIFE_NEEDED,
  SECOND_LIFE_NEEDED,
  FRIST_LIFE,
  SECOND_LIFE,
  SET,
  IMPURE_SEQUNCE,
  PURE_SEQUNCE
};

// Describes a group by its shape, with the aces low or else high. Jokers only fill gaps here, four at most, and those
// of the run's own suit leave it pure. Labels and scores come from ClassifyMeld instead.
RummyCardGroupType GetGroupType(GroupView cards);

// The record of one group in a hand.
struct IndianRummyCardGroup {
  explicit IndianRummyCardGroup(GroupView cards);

  // The name of GroupType's enumerator.
  std::string_view GroupName;
  RummyCardGroupType GroupType;
  int TotalPoint;
  Group Cards;
};

}  // namespace orlimar::rummy
