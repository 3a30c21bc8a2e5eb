/*
 * Builds the node tree of the friends drawer and hands back references to the parts that its
 * controller drives. The lists and the sign-in prompt are separate groups in one panel, so either
 * can be shown in place of the other. No click is wired here, and the references are good only
 * while the nodes exist.
 */
#include "lobby/hub/friends/friends_view.hpp"

#include "services/language/interface_texts.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kDrawerSize{470, 696};
constexpr float kRowGap = 6;

Node& BuildLoginPrompt(Node& panel) {
  Node& prompt = AddGroup(panel, "friends_login", At(0, -38, 446, 596));
  AddImage(prompt, "glow", At(0, 150, 340, 340), "effects/glow").SetTint(theme::kGold.WithAlpha(0.25f));
  AddImage(prompt, "picture", At(0, 150, 180, 180), "menu/friends");
  AddLabel(prompt, "heading", At(0, 20, 410, 44), theme::kHeading, &LangKeys::PLAYFRIENDS);
  AddLabel(prompt, "reason", At(0, -46, 330, 76), theme::kBody.Sized(21).Colored(theme::kMuted),
           Caption{"Sign in to see who is online and challenge them.",
                   "কারা অনলাইনে আছেন দেখতে ও চ্যালেঞ্জ করতে সাইন ইন করুন।"});
  AddLabel(prompt, "offer", At(0, -206, 410, 32), theme::kAmount.Sized(20), InterfaceTexts::SignInOffer());
  return prompt;
}

}  // namespace

FriendsView BuildFriendsView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "friends_panel", kDrawerSize);
  Plate& panel = dialog.panel;
  // Anchored to the right edge, so the controller can slide it with offsets measured from there.
  panel.Place(At({0, 0}, kDrawerSize).From(anchor::kRight));
  // The colour is made opaque because the controller sets the strength through the node's opacity.
  // A translucent colour would multiply with that and dim less.
  dialog.dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  SetCaption(dialog.AddTitle(), &LangKeys::FRIENDS);

  Node& lists = AddGroup(panel, "lists");
  Plate& well = AddPlate(lists, "well", At(0, -65, 446, 542), theme::kWell);
  Node& prompt = BuildLoginPrompt(panel);
  // Braced initialisers run from left to right, so the nodes are added in the order written here.
  return {.dialog = dialog,
          .close = dialog.AddCloseButton(),
          .lists = lists,
          .onlineFriendsButton = AddTab(lists, "online_tab", At(-113, 239, 220, 48), {"Online", "অনলাইন"}),
          .allFriendsButton = AddTab(lists, "all_tab", At(113, 239, 220, 48), {"All Friends", "সব বন্ধু"}),
          .friendlistPanel = well.AddChild<ScrollList>("list", Filling(6), kRowGap),
          .note = well.AddChild<EmptyNote>("note"),
          .showLoginPanel = prompt,
          .signIn = AddButton(prompt, "friends_sign_in", At(0, -146, 260, 60), theme::kPrimary, &LangKeys::FBBUTTON)};
}

}  // namespace orlimar
