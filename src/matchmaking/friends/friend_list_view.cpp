/*
 * Builds the widgets of the invitation shelf and of a single friend's row, and returns references
 * to the parts that change later. The shelf's list starts without rows; each call of
 * BuildFriendRow adds one to the node it is given.
 */
#include "matchmaking/friends/friend_list_view.hpp"

#include "services/language/caption.hpp"

namespace orlimar {

FriendListView BuildFriendListView(Node& shelf) {
  AddLabel(shelf, "heading", At(-516, 36, 150, 76), theme::kTitle.Sized(26).Wrapped(),
           Caption{"Invite Friends", "বন্ধুদের ডাকুন"});
  auto& list = shelf.AddChild<ScrollList>("friend_list", At(84, 0, 1020, 180), 10.f);
  list.ScrollSideways();
  return {.friendlistPanel = list,
          .nobody = AddLabel(shelf, "no_friends", At(84, 0, 800, 70), theme::kBody.Colored(theme::kMuted),
                             Caption{"Nobody else is free to invite right now.", "এখন ডাকার মতো আর কেউ নেই।"}),
          .refresh = AddIconButton(shelf, "refresh_friends", At(-516, -44), "icons/refresh")};
}

FriendRowView BuildFriendRow(Node& list) {
  Plate& row = AddPlate(list, "friend", At(0, 0, 148, 168), theme::kRow);
  Image& avatar = AddImage(row, "avatar", At(0, 41, 70, 70)).SetFit(Fit::kCover).SetCornerRadius(kRound);
  AddPlate(row, "ring", At(0, 41, 74, 74), theme::Ring(theme::kGold, 2));
  // Sits at the avatar's lower right, 27 right of its centre and 26 below it, and carries the
  // presence light.
  Plate& socket = AddPlate(row, "socket", At(27, 15, 22, 22), theme::Flat(theme::kPlateColor, kRound));
  // Shared by the button, the cool-down plate and the digits. Braced initializers run in the order
  // written, so the button is added before the two that lie over it.
  constexpr Placement kButton = At(0, -54, 128, 44);
  return {
      .row = row,
      .avatarImage = avatar,
      .activityIcon = AddPlate(socket, "presence", Filling(4), theme::Flat(kWhite, kRound)),
      .nameText = AddLabel(row, "friend_name", At(0, -13, 134, 28), theme::kStrong.Sized(18)),
      .button = AddButton(row, "invite", kButton, theme::kPositive, Caption{"Invite", "আমন্ত্রণ"}),
      .fillerImage = Hidden(AddPlate(row, "cool_down", kButton, theme::Flat(theme::kBluePill.bottom, 14))),
      .timerText = Hidden(LocalDigits(AddLabel(row, "cool_down_seconds", kButton, theme::kAmount.Colored(kWhite))))};
}

}  // namespace orlimar
