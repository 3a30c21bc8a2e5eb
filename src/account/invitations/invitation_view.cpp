/*
 * Lays out the invitation dialog and returns references to the parts that GameInvitationUI fills
 * in or listens to. The title, the plates and the coin picture never change afterwards and are not
 * handed out. The references are good only as long as the dialog exists.
 */
#include "account/invitations/invitation_pop_up.hpp"
#include "services/services.hpp"

namespace orlimar {

InvitationView BuildInvitationView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "invitation", {640, 400});
  dialog.SetSortingOrder(layer::kAlert);
  SetCaption(dialog.AddTitle(), Caption{"You Are Challenged!", "খেলার আমন্ত্রণ!"});
  Node& panel = dialog.panel;
  AddPlate(panel, "ground", At(0, 8, 570, 192), theme::kWell);
  // Shares its centre with the avatar and is 150 across against 144, which leaves a rim of 3 on
  // each side.
  AddPlate(panel, "halo", At(-180, 8, 150, 150), theme::Glow(theme::kGold, kRound));
  AddImage(panel, "coin", At(-56, -44, 40, 40), "coin");
  // Designated initialisers have to follow the member order of InvitationView and are evaluated in
  // that order, so reordering the struct also changes the order in which the widgets are added to
  // the panel.
  return {
      .dialog = dialog,
      .InvitationSendersAvatar =
          AddImage(panel, "sender_avatar", At(-180, 8, 144, 144)).SetFit(Fit::kCover).SetCornerRadius(kRound),
      .InvitationSender = AddLabel(panel, "sender", At(96, 58, 344, 44), theme::kHeading.Sized(32).Left()),
      .GameType = AddLabel(panel, "game", At(96, 12, 344, 34), theme::kStrong.Sized(23).Colored(theme::kMuted).Left()),
      .TableAmount = AddLabel(panel, "cost", At(121, -44, 294, 42), theme::kAmount.Sized(30).Left()),
      .IgnoreButton = WithClick(
          AddButton(panel, "ignore_invitation", At(-135, -142, 246, 58), theme::kPlain, Caption{"Ignore", "এখন না"})),
      .AcceptButton = WithClick(
          AddButton(panel, "accept_invitation", At(135, -142, 246, 58), theme::kPrimary, Caption{"Accept", "খেলব"})),
      .CloseButton = WithClick(dialog.AddCloseButton())};
}

}  // namespace orlimar
