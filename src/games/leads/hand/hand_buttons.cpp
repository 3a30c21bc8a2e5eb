/*
 * Lays out the buttons that act on the player's hand and supplies their captions. The caption
 * functions are shared, so that code which changes a button's caption later uses the same words.
 */
#include "games/leads/hand/hand_buttons.hpp"

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {
namespace {

constexpr float kY = -141;
constexpr float kHeight = 50;

}  // namespace

// The x values leave 14 units between neighbours: Undo ends at -180 and Sort begins at -166. A
// wider button means moving those beside it. Sort is made without a caption and stays blank until
// ShowNextSort is called.
HandButtons BuildHandButtons(Node& parent, const HandStyle& style) {
  Node& bar = AddGroup(parent, "hand_buttons");
  return {.bar = bar,
          .undo = AddButton(bar, "undo", At(-240, kY, 120, kHeight), theme::kSecondary, Caption{"Undo", "ফিরিয়ে নিন"}),
          .sort = AddButton(bar, "sort", At(-91, kY, 150, kHeight), theme::kSecondary),
          .group = AddButton(bar, "group", At(58, kY, 120, kHeight), theme::kSecondary, HandButtons::GroupCaption()),
          .play = AddButton(bar, "play", At(217, kY, 170, kHeight), theme::kPrimary,
                            style.waitsForOthers ? Caption{"Ready", "প্রস্তুত"} : HandButtons::PlayCaption()),
          .hint = AddButton(bar, "hint", At(381, kY, 130, kHeight), theme::kPositive, Caption{"Hint", "ইঙ্গিত"})
                      .SetIcon("icons/bulb")};
}

Caption HandButtons::GroupCaption() { return {"Group", "গ্রুপ"}; }
Caption HandButtons::PlayCaption() { return {"Play", "খেলুন"}; }
Caption HandButtons::SortCaption(SortType type) {
  return type == SortType::BY_RANK ? Caption{"Value Sort", "মান অনুযায়ী"} : Caption{"Color Sort", "রং অনুযায়ী"};
}

// Expects the order still to come, not the one the row has now.
void HandButtons::ShowNextSort(SortType type) const { SetCaption(sort, SortCaption(type)); }

}  // namespace orlimar::leads
