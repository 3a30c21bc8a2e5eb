#pragma once

#include "engine/ui/scroll_list.hpp"
#include "lobby/hub/hub_widgets.hpp"

namespace orlimar {

// A drawer at the right edge of the screen.
struct FriendsView {
  Dialog& dialog;
  Button& close;
  Node& lists;
  Button& onlineFriendsButton;
  Button& allFriendsButton;
  ScrollList& friendlistPanel;
  EmptyNote& note;
  // In place of the lists, for a guest who has no friends.
  Node& showLoginPanel;
  Button& signIn;
};

FriendsView BuildFriendsView(Node& parent);

}  // namespace orlimar
