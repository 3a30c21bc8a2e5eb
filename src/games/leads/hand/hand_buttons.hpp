#pragma once

#include "engine/ui/button.hpp"
#include "games/leads/hand/hand_style.hpp"
#include "rules/leads/hand_sort.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {

// The row of buttons above the player's hand. Each node has its field's name.
struct HandButtons {
  Node& bar;
  Button& undo;
  Button& sort;
  Button& group;
  Button& play;
  Button& hint;

  static Caption GroupCaption();
  static Caption PlayCaption();
  static Caption SortCaption(SortType type);
  // The sort button names what its next press does.
  void ShowNextSort(SortType type) const;
};

HandButtons BuildHandButtons(Node& parent, const HandStyle& style);

}  // namespace orlimar::leads
