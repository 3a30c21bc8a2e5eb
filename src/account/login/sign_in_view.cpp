/*
 * Builds the widgets of the sign-in dialog and returns references to them, which SignInDialog
 * wires up. The references are good only as long as the nodes exist.
 */
#include "account/login/sign_in_dialog.hpp"
#include "protocol/backend/records.hpp"
#include "protocol/backend/sign_in.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

// Adds one row, an icon with its text field. Rows are 56 high, so the two at y 18 and -54, 72
// apart, leave a gap of 16.
TextInput& AddField(Node& panel, std::string name, float y, Sprite icon, Caption hint, std::size_t limit) {
  // The icon's name is made before the next line moves the string away.
  AddImage(panel, name + "_icon", At(-232, y, 32, 32), std::move(icon)).SetTint(theme::kGold);
  TextInput& field = panel.AddChild<TextInput>(std::move(name), At(24, y, 450, 56));
  field.SetLimit(limit);
  SetCaption(field.placeholder, std::move(hint));
  return field;
}

}  // namespace

SignInView BuildSignInView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "sign_in_dialog", {600, 444});
  dialog.SetSortingOrder(layer::kAlert);
  SetCaption(dialog.AddTitle(), Caption{"Your Orlimar Account", "আপনার অরলিমার অ্যাকাউন্ট"});
  Node& panel = dialog.panel;
  AddLabel(panel, "explanation", At(0, 98, 520, 72), theme::kBody.Sized(20).Colored(theme::kMuted),
           Caption{"For this game only. A new name makes a new account. Choose a password that you "
                   "use nowhere else.",
                   "এই অ্যাকাউন্ট শুধু এই গেমের জন্য। নতুন নাম দিলে নতুন অ্যাকাউন্ট খুলবে, তাই এমন পাসওয়ার্ড দিন যা আর "
                   "কোথাও ব্যবহার করেন না।"});
  // The initialisers must keep the order in which SignInView declares its members. They also run
  // in that order, so the children are added from the name field to the submit button. The
  // password hint takes its minimum from kShortestPassword, but nothing here enforces it; only the
  // longest lengths are set as limits.
  SignInView view{
      .dialog = dialog,
      .name = AddField(panel, "sign_in_name", 18, "icons/person", {"Name", "নাম"}, backend::kLongestName),
      .password = AddField(
          panel, "sign_in_password", -54, "icons/lock",
          Caption{"Password, {} characters or more", "পাসওয়ার্ড, অন্তত {} অক্ষর"}.With(backend::kShortestPassword),
          backend::kLongestPassword),
      .problem = AddLabel(panel, "sign_in_problem", At(0, -108, 520, 32), theme::kBody.Sized(19).Colored(theme::kRed)),
      .cancel = WithClick(
          AddButton(panel, "sign_in_cancel", At(-130, -164, 236, 58), theme::kPlain, Caption{"Cancel", "বাতিল"})),
      .submit = WithClick(
          AddButton(panel, "sign_in_submit", At(130, -164, 236, 58), theme::kPrimary, Caption{"Sign In", "সাইন ইন"}))};
  // Set here because AddField also builds the name field, which stays readable.
  view.password.SetSecret(true);
  return view;
}

}  // namespace orlimar
