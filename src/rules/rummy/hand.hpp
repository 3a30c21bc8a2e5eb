#pragma once

// Indian Rummy, with two packs and two printed jokers. A seat holds 13 cards, and on its turn draws one and discards
// one. One card is turned up as the wild joker: every card of its value is a joker too (the aces, if it is printed).
// A sequence is three or more cards of a suit in a row, the ace low or high but never both; a set is three or four of a
// value in different suits; jokers stand in for any card. No meld is safe until the hand has a first life (a sequence
// without jokers) and a second life (any other sequence). The cards outside safe melds score against the seat, and 13
// cards that score nothing win.
// House rules: a wild card in its own place is natural; three jokers are a sequence.

#include <span>
#include <vector>

#include "rules/rummy/card.hpp"

namespace orlimar::rummy {

inline constexpr int kHandSize = 13;

// The label under a group; None hides it.
enum class ComboType {
  None,
  NotCorrect,
  FirstLifeNeeded,
  SecondLifeNeeded,
  FirstLife,
  SecondLife,
  Set,
  ImpureSequence,
  PureSequence
};

// The cards of a group with this label score against the seat.
bool PointsCount(ComboType type);

// A group judged alone: FirstLife for a natural sequence, SecondLife for one with jokers, Set, or NotCorrect.
ComboType GetCardGroupCombo(GroupView cards);
// Applies the rule of lives to the types of groups that were judged alone.
std::vector<ComboType> UpdateCombo(std::vector<ComboType> types);
// The label of each group in a hand.
std::vector<ComboType> GetComboList(const Groups& groups);
// `types` has one label for each group.
int GetScore(std::span<const ComboType> types, const Groups& groups);

struct HandCheck {
  std::vector<ComboType> comboTypes;
  int score = 0;
  // Never between a draw and the discard.
  bool hasWon = false;
};

HandCheck CheckCard(const Groups& groups);

// One group for each suit that is held, in value order, then the printed jokers.
Groups SortCard(GroupView playerCards);

// Takes the selected cards out of their groups. Two or more become the first group; a single one is a discard and is
// left out. Cards that are left alone gather in a last group. Nothing changes when nothing is selected.
Groups CreateGroup(const Groups& groups, GroupView selected);

}  // namespace orlimar::rummy
