#pragma once

// A seat's feeling for its hand, from about 0 to 1: the player's meter shows it and the computer players bet on it.
// It is a rough guide that favours drawing hands, and never decides a showdown.

#include <span>

#include "rules/poker/hand_evaluator.hpp"

namespace orlimar::poker {

// Before the flop.
float TwoCardEvaluation(HoleCards hole);

// With the board cards shown so far: three on the flop, four on the turn, five on the river. Throws
// std::invalid_argument for any other number.
float PassedCardEvaluation(HoleCards hole, std::span<const Card> shownBoard);

inline constexpr int kMeterPieceCount = 5;

// How many pieces of the player's meter a strength lights.
int MeterPieces(float strength);

}  // namespace orlimar::poker
