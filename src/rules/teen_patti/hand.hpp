#pragma once

// Teen Patti. Every seat holds three cards, and the best hand among the seats that have not packed takes the pot.
// From best to worst: Trail (three of a value), Straight Flush, Run, Color (one suit), Pair, High Card.
// House rules: A-3-2 is the second-best run, behind A-K-Q, and K-A-2 is no run; suits never break a tie; at most two
// seats share a pot (see showdown.hpp).

#include <span>
#include <string_view>

#include "rules/card.hpp"

namespace orlimar::teen_patti {

inline constexpr int kHandSize = 3;

// Each rank's number is its strength, which the strength meter and the computer players read.
enum class HandRank { kHighCard = 200, kPair = 300, kColor = 400, kRun = 500, kStraightFlush = 600, kTrail = 800 };

// "Trail", "Straight Flush", "Run", "Color", "Pair" or "High Card".
std::string_view RankName(HandRank rank);

// Everything below takes three cards in any order, and throws std::invalid_argument for any other number.

bool IsSameRank(std::span<const Card> hand);
bool IsSameSuit(std::span<const Card> hand);
bool IsConsecutiveCard(std::span<const Card> hand);
// Also true of a trail.
bool IsPair(std::span<const Card> hand);

HandRank RankOf(std::span<const Card> hand);
// The name of the hand's rank.
std::string_view GetPlayerCardRank(std::span<const Card> hand);
int GetCardStrength(std::span<const Card> hand);
// Orders hands of one rank: 1000 a + 100 b + 10 c over the values from the highest down, a pair before its kicker.
int GetSortedCardTotalValue(std::span<const Card> hand);

// The better hand has the greater value; hands that tie have equal values.
struct HandValue {
  int strength = 0;
  int tieValue = 0;

  friend auto operator<=>(const HandValue&, const HandValue&) = default;
};

HandValue ValueOf(std::span<const Card> hand);

}  // namespace orlimar::teen_patti
