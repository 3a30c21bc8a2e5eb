/*
 * Carries references to the friend list's widgets from the builders to the components that update
 * them; copying a view copies no widget, and the widgets must outlive it.
 */
#pragma once

#include "engine/ui/scroll_list.hpp"
#include "engine/ui/widgets.hpp"

namespace orlimar {

struct FriendListView {
  ScrollList& friendlistPanel;
  Label& nobody;
  Button& refresh;
};

struct FriendRowView {
  Node& row;
  Image& avatarImage;
  Plate& activityIcon;
  Label& nameText;
  Button& button;
  // Over the button, during the cool-down.
  Plate& fillerImage;
  Label& timerText;
};

FriendListView BuildFriendListView(Node& shelf);
FriendRowView BuildFriendRow(Node& list);

}  // namespace orlimar
