#pragma once

#include "rules/poker/hand_evaluator.hpp"

namespace orlimar::poker {

inline HoleCards Hole(std::string_view names) {
  const Cards cards = ParseCards(names);
  return {cards.at(0), cards.at(1)};
}

}  // namespace orlimar::poker
