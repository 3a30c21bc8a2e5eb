/*
 * Labels the groups of a hand, scores it and tells whether it has won, and also rearranges groups
 * for the player. CheckCard runs the chain: each group is judged alone, UpdateCombo then applies
 * the rule of lives across the hand, and GetScore adds up the groups whose label still counts. The
 * labels and groups are matched by position, so their order must not change in between.
 */
#include "rules/rummy/hand.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/rummy/meld.hpp"

namespace orlimar::rummy {

using enum ComboType;

bool PointsCount(ComboType type) { return type == NotCorrect || type == FirstLifeNeeded || type == SecondLifeNeeded; }

ComboType GetCardGroupCombo(GroupView cards) {
  switch (ClassifyMeld(cards)) {
    case Meld::kNaturalSequence:
      return FirstLife;
    case Meld::kJokerSequence:
      return SecondLife;
    case Meld::kSet:
      return Set;
    case Meld::kNone:
      break;
  }
  return NotCorrect;
}

std::vector<ComboType> UpdateCombo(std::vector<ComboType> types) {
  // Counted before the loop, which overwrites the labels it reads.
  const auto naturalSequences = std::ranges::count(types, FirstLife);
  const auto sequences = naturalSequences + std::ranges::count(types, SecondLife);
  bool firstLifeGiven = false;
  bool secondLifeGiven = false;
  for (ComboType& type : types) {
    if (type == NotCorrect) continue;
    // Without a natural sequence even valid sets and joker sequences count against the seat.
    if (naturalSequences == 0) {
      type = FirstLifeNeeded;
    } else if (type == Set) {
      if (sequences < 2) type = SecondLifeNeeded;
    } else if (type == FirstLife && !firstLifeGiven) {
      firstLifeGiven = true;
    } else if (!secondLifeGiven) {
      type = SecondLife;
      secondLifeGiven = true;
    } else {
      type = type == FirstLife ? PureSequence : ImpureSequence;
    }
  }
  return types;
}

std::vector<ComboType> GetComboList(const Groups& groups) {
  std::vector<ComboType> types;
  for (const Group& group : groups) types.push_back(GetCardGroupCombo(group));
  return UpdateCombo(std::move(types));
}

int GetScore(std::span<const ComboType> types, const Groups& groups) {
  if (types.size() != groups.size()) throw std::invalid_argument("every group needs one label");
  int score = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (PointsCount(types[i])) score += GetSumScore(groups[i]);
  }
  return score;
}

HandCheck CheckCard(const Groups& groups) {
  HandCheck check{.comboTypes = GetComboList(groups)};
  check.score = GetScore(check.comboTypes, groups);
  // The size test matters because an empty hand, or 14 cards all in melds, also scores 0.
  check.hasWon = check.score == 0 && Flatten(groups).size() == kHandSize;
  return check;
}

Groups SortCard(GroupView playerCards) {
  Groups groups;
  for (IndianRummyCard card : InSuitOrder(playerCards)) {
    // One pass is enough because InSuitOrder has already put each suit together.
    if (groups.empty() || groups.back().front().cardType != card.cardType) groups.emplace_back();
    groups.back().push_back(card);
  }
  return groups;
}

Groups CreateGroup(const Groups& groups, GroupView selected) {
  if (selected.empty()) return groups;
  Groups regrouped;
  if (selected.size() > 1) regrouped.emplace_back(selected.begin(), selected.end());
  Group singles;
  for (const Group& group : groups) {
    Group rest = Without(group, selected);
    // From A B C and D E, selecting C and D gives C D, then A B, then E among the singles. Groups
    // left with no cards vanish.
    if (rest.size() == 1) singles.push_back(rest.front());
    if (rest.size() > 1) regrouped.push_back(std::move(rest));
  }
  if (!singles.empty()) regrouped.push_back(std::move(singles));
  return regrouped;
}

}  // namespace orlimar::rummy
