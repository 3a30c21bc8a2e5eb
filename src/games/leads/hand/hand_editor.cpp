/*
 * Keeps the order of the player's cards while they are tapped, grouped, dragged and sorted, with a
 * history for Undo. `row` is the order on show, while `myCards` holds the same cards for the sorts
 * and the best arrangement to work on. Group, Sort and a finished drag each store the row as it
 * was before them. Operations that rearrange the whole row first end any open drag and drop the
 * taps.
 */
#include "games/leads/hand/hand_editor.hpp"

#include <algorithm>
#include <utility>

#include "rules/leads/arrangement.hpp"

namespace orlimar::leads {
namespace {

constexpr int kUndoStepsOfASortRun = 2;

}  // namespace

void HandEditor::Begin(Cards hand) {
  ResetAllElementsForNextRound();
  row = myCards = std::move(hand);
}

void HandEditor::ResetAllElementsForNextRound() {
  tapped.clear();
  held.reset();
  history.clear();
  sortsInRun = 0;
}

void HandEditor::OnClickCard(int index) {
  if (!IsInRow(index) || held || std::erase(tapped, index) > 0) return;
  // Once there are taps enough for a group, a further one pushes out the oldest.
  if (CanGroup()) tapped.erase(tapped.begin());
  tapped.push_back(index);
}

bool HandEditor::IsTapped(int index) const { return std::ranges::count(tapped, index) > 0; }

void HandEditor::Group() {
  if (!CanGroup()) return;
  Record(PlayerUsedOptionForSorting::Group, row);
  // Going from left to right keeps the places still to come valid: moving 2 to the front leaves 5
  // where it was, but moving 5 first would shift 2 to 3.
  std::ranges::sort(tapped);
  for (int place = 0; place < kGroupSize; ++place) MoveCard(tapped[place], place);
  tapped.clear();
}

void HandEditor::PickUp(int index) {
  if (!IsInRow(index)) return;
  EndGestures();
  held = index;
  rowAtPickUp = row;
}

void HandEditor::MoveHeldTo(int index) {
  if (!held || !IsInRow(index)) return;
  MoveCard(*held, index);
  held = index;
}

void HandEditor::PutDown() {
  // However many places a drag crosses, it is one undo step, and none if the card ends where it
  // began.
  if (std::exchange(held, std::nullopt) && row != rowAtPickUp) Record(PlayerUsedOptionForSorting::Drag, rowAtPickUp);
}

void HandEditor::Sort() {
  EndGestures();
  if (sortsInRun == kUndoStepsOfASortRun) {
    // A longer run of sorts keeps two steps. Sorting A to B to C to D stores A and B, then
    // replaces B with C, so Undo gives C and then A.
    history.back().rowBefore = row;
  } else {
    Record(PlayerUsedOptionForSorting::Sort, row);
  }
  lastSortedType = NextSort();
  SortCards(myCards, lastSortedType);
  row = myCards;
}

void HandEditor::ApplyBestCombo(const LeadGame& game) {
  EndGestures();
  ArrangeBest(game, myCards);
  row = myCards;
}

void HandEditor::Undo() {
  // A drag still open is recorded first, so it is the step that gets undone.
  EndGestures();
  if (history.empty()) return;
  if (history.back().kind == PlayerUsedOptionForSorting::Sort) {
    lastSortedType = Flipped(lastSortedType);
    sortsInRun = std::max(sortsInRun - 1, 0);
  }
  row = std::move(history.back().rowBefore);
  history.pop_back();
}

// Taps and the held card are places in the row, which mean other cards once the row has changed.
void HandEditor::EndGestures() {
  PutDown();
  tapped.clear();
}

void HandEditor::Record(PlayerUsedOptionForSorting kind, Cards rowBefore) {
  history.push_back({kind, std::move(rowBefore)});
  sortsInRun = kind == PlayerUsedOptionForSorting::Sort ? sortsInRun + 1 : 0;
}

void HandEditor::MoveCard(int from, int to) {
  const Card card = row[from];
  row.erase(row.begin() + from);
  // `to` is the card's final index in either direction, as the erase comes first: moving 0 to 2
  // turns A B C D into B C A D.
  row.insert(row.begin() + to, card);
}

}  // namespace orlimar::leads
