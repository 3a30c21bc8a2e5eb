#pragma once

// Hazari and Nine Card. Each seat splits its hand into groups of three, strongest first, and plays one group in each
// lead; the best group takes the lead. Hazari deals thirteen cards, so its last group holds four and is worth its best
// three; a lead pays the points of its cards, and a match runs until a seat has a thousand. Nine Card deals nine, and
// goes to the seat with the most leads.
//
// House rules: ace-three-two is the second-best run, and Nine Card compares colours by top card, then by sum.

#include <array>
#include <span>
#include <string_view>

#include "rules/card.hpp"

namespace orlimar {

inline constexpr int kGroupSize = 3;

// Weakest first.
enum class Combination { kHighCard, kPair, kColor, kRun, kColorRun, kTroy };

// What the values of each combination are multiples of, in each game.
enum class HazariCardCombination {
  TROY = 100'000'000,
  COLOR_RUN = 10'000'000,
  RUN = 1'000'000,
  COLOR = 10'000,
  PAIR = 1'000,
  HIGH_CARD = 100
};
enum class NineCardCombination {
  TROY = 1'000'000,
  COLOR_RUN = 100'000,
  RUN = 10'000,
  COLOR = 1'000,
  PAIR = 100,
  HIGH_CARD = 10
};

// Three cards as a value formula sees them: ranks from high to low, except that a pair comes before its odd card.
struct Triple {
  Combination combination;
  int first;
  int second;
  int third;
};

// All that tells the two games apart. There are two of these: kHazari and kNineCard.
struct LeadGame {
  int handSize;
  // Whether a lead pays the points of its cards, or counts as one lead won.
  bool playsForPoints;
  // How often the groups are put in order before the hand is regrouped instead.
  int orderingAttempts;
  // Whether putting the groups in order also moves each group's high card to its first slot on screen.
  bool showsGroupsHighFirst;
  std::array<int, 6> tiers;
  float (*formula)(Triple triple, int tier);

  constexpr int Tier(Combination combination) const { return tiers[static_cast<int>(combination)]; }
  constexpr int LeadCount() const { return handSize / kGroupSize; }
  constexpr int GroupStart(int lead) const { return lead * kGroupSize; }
  // The last group takes whatever is left.
  constexpr int GroupSize(int lead) const { return lead == LeadCount() - 1 ? handSize - GroupStart(lead) : kGroupSize; }
};

extern const LeadGame kHazari;
extern const LeadGame kNineCard;

// A card's index in its hand is its position in the list, so neither game needs more than the plain card.
using HazariCard = Card;
using NineCard = Card;

// A seat's share of a shuffled deck: both games start it at thirteen times the seat's number.
// Throws std::out_of_range if the deck does not reach that far.
Cards DealHand(const LeadGame& game, std::span<const Card> deck, int seat);

// The cards that a whole hand plays in a lead, counted from 0; as many of them as a short hand has.
Cards GroupOf(const LeadGame& game, std::span<const Card> hand, int lead);

}  // namespace orlimar
