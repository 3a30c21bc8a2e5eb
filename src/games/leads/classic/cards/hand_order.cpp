/*
 * Keeps the hand's order together with a stack of earlier rows, each stored whole before a change.
 * Drags and grouping both go through SwapCardGO, which merges the moves of one card into one step,
 * while a sort stores its step separately. Undo puts back the newest row.
 */
#include "games/leads/classic/cards/hand_order.hpp"

#include <algorithm>

namespace orlimar::leads {
namespace {

constexpr int kSortsKept = 2;
constexpr int kMostGroupPresses = 4;

}  // namespace

int HandOrder::PlaceOf(Card card) const { return static_cast<int>(std::ranges::find(row, card) - row.begin()); }

void HandOrder::SwapCardGO(int from, int to) {
  // Dragging a card from place 0 to 2 makes two swaps, but only the first stores a row, so one
  // undo returns it to 0.
  if (lastMoved != row.at(from)) history.push_back({Change::kDrag, row});
  lastMoved = row[from];
  std::swap(row[from], row.at(to));
}

void HandOrder::SavingsRecentCardPositions() {
  if (std::ranges::count(history, Change::kSort, &Step::kind) >= kSortsKept) {
    // The base of a reverse iterator lies one past its element, hence the prev. With sort, drag,
    // sort stored, a third sort removes the second and is added at the end.
    history.erase(std::prev(std::ranges::find(history.rbegin(), history.rend(), Change::kSort, &Step::kind).base()));
  }
  history.push_back({Change::kSort, row});
}

void HandOrder::Tap(Card card) {
  if (std::erase(tapped, card) > 0) return;
  if (CanGroup()) tapped.erase(tapped.begin());
  tapped.push_back(card);
}

void HandOrder::Group() {
  if (!CanGroup()) return;
  groupButtonClickCount = std::min(groupButtonClickCount + 1, kMostGroupPresses);
  for (int goal = 0; goal < kGroupSize; ++goal) {
    // Moves the card left one neighbour at a time, so the cards it passes keep their order.
    for (int place = PlaceOf(tapped[goal]); place > goal; --place) SwapCardGO(place, place - 1);
  }
  for (int left = 0; left < kGroupSize; ++left) {
    for (int right = left + 1; right < kGroupSize; ++right) {
      // Ranks 5, 9, 7 become 9, 5, 7 and then 9, 7, 5. These swaps are stored too, so one group
      // press can take several undos.
      if (row[left].Rank() < row[right].Rank()) SwapCardGO(left, right);
    }
  }
  tapped.clear();
}

std::optional<HandOrder::Change> HandOrder::LastChange() const {
  return history.empty() ? std::nullopt : std::optional(history.back().kind);
}

void HandOrder::Undo() {
  groupButtonClickCount = std::max(groupButtonClickCount - 1, 0);
  tapped.clear();
  if (history.empty()) return;
  // Without this, moving the same card again would store no new step.
  if (history.back().kind == Change::kDrag) lastMoved.reset();
  row = std::move(history.back().rowBefore);
  history.pop_back();
}

}  // namespace orlimar::leads
