#pragma once

#include "base/random.hpp"
#include "rules/poker/betting.hpp"
#include "rules/poker/hand_evaluator.hpp"

namespace orlimar::poker {

// The cards of one hand.
struct Deal {
  PerSeat<HoleCards> holes;
  Cards board;

  // The seat's feeling for its hand, with the board cards that lie open in that street.
  float Strength(int seat, PlayerGameState street) const;
};

// Shuffles the deck afresh. Throws std::out_of_range if it is too small.
Deal DealFrom(Cards deck, Random& random);

struct PotResult {
  int amount = 0;
  // Each gets Share().
  std::vector<Winner> winners;
  // If not, the pot goes back to its one seat, whose hand is not judged.
  bool isContested = true;

  int Share() const { return ShareOfPot(amount, static_cast<int>(winners.size())); }
};

// Who gets the single pot, or each side pot in the order in which they are paid.
std::vector<PotResult> JudgePots(const Betting& betting, const Deal& deal);

}  // namespace orlimar::poker
