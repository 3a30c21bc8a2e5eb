#pragma once

#include <optional>
#include <vector>

#include "rules/leads/hand_sort.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar::leads {

enum class PlayerUsedOptionForSorting { Drag = 0, Group = 1, Sort = 2 };

// The order of a hand while the player arranges it: drags, taps and groups, sorts, and undoing them. Indexes are places
// in the row, from the left; one outside the row is ignored.
class HandEditor {
 public:
  // A fresh hand. Only the turn of the two sorts carries over from the last one.
  void Begin(Cards hand);
  // Forgets the taps, the drag and all that could be undone; the row stays as it is.
  void ResetAllElementsForNextRound();

  const Cards& Row() const { return row; }

  // Taps a card, or takes its tap back. A fourth tap takes back the oldest.
  void OnClickCard(int index);
  bool IsTapped(int index) const;
  bool CanGroup() const { return std::ssize(tapped) == kGroupSize; }
  // Makes the three tapped cards the first group, in their order from the left.
  void Group();

  void PickUp(int index);
  // The cards that the held one passes close up behind it.
  void MoveHeldTo(int index);
  // A card that is put back where it was leaves nothing to undo.
  void PutDown();
  std::optional<int> Held() const { return held; }

  // By value and by colour in turn. However long a run of sorts is, it undoes in two steps: its last sort, then the
  // rest.
  void Sort();
  SortType NextSort() const { return Flipped(lastSortedType); }
  // The hint. It is no step of its own to undo.
  void ApplyBestCombo(const LeadGame& game);

  bool CanUndo() const { return !history.empty(); }
  void Undo();

 private:
  struct Step {
    PlayerUsedOptionForSorting kind;
    Cards rowBefore;
  };

  bool IsInRow(int index) const { return index >= 0 && index < std::ssize(row); }
  void EndGestures();
  void Record(PlayerUsedOptionForSorting kind, Cards rowBefore);
  void MoveCard(int from, int to);

  Cards row;
  // What sorts and the hint start from, so that drags and groups have no say in where equal ranks end up.
  Cards myCards;
  std::vector<int> tapped;  // oldest first
  std::optional<int> held;
  Cards rowAtPickUp;
  std::vector<Step> history;
  int sortsInRun = 0;
  SortType lastSortedType = SortType::BY_COLOR;
};

}  // namespace orlimar::leads
