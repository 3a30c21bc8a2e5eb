#pragma once

#include <optional>
#include <vector>

#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

// The order of the player's hand at a classic table, its tapped cards and what can be undone. Unlike HandEditor's, an
// undo step is all the moves of one card in a row, and of a deal's sorts only the first and the latest can be undone.
class HandOrder {
 public:
  enum class Change { kSort = 1, kDrag = 2 };

  explicit HandOrder(Cards hand = {}) : row(std::move(hand)) {}

  const Cards& Row() const { return row; }
  int PlaceOf(Card card) const;
  // Moves the card at `from` by exchanging it with the one at `to`.
  void SwapCardGO(int from, int to);

  // Call it before a sort, and Replace with the result.
  void SavingsRecentCardPositions();
  void Replace(Cards cards) { row = std::move(cards); }

  // Taps a card, or takes its tap back. A fourth tap takes back the oldest.
  void Tap(Card card);
  const Cards& Tapped() const { return tapped; }
  void ClearSelection() { tapped.clear(); }
  bool CanGroup() const { return std::ssize(tapped) == kGroupSize; }
  // Brings the tapped cards to the front, highest first.
  void Group();
  // From a deal's second group on, the groups are also put strongest first.
  bool WantsRegrouping() const { return groupButtonClickCount > 1; }

  // What Undo would take back.
  std::optional<Change> LastChange() const;
  void Undo();

 private:
  struct Step {
    Change kind;
    Cards rowBefore;
  };

  Cards row;
  Cards tapped;  // oldest first
  std::vector<Step> history;
  std::optional<Card> lastMoved;
  int groupButtonClickCount = 0;
};

}  // namespace orlimar::leads
