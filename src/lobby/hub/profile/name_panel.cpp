/*
 * Runs the dialog in which a guest picks a name. It opens with the current name in the field,
 * drops that name at the first edit, and checks the result before passing it to the profile. The
 * enter button and submitting the field lead to the same check.
 */
#include "lobby/hub/profile/name_panel.hpp"

#include "account/back_key.hpp"
#include "account/login/social_login.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {

NamePanel::NamePanel(Node& node, NameView view) : Singleton(node), view(view) {
  view.close.OnClick(*this, [this] { HideNamePanel(); });
  PressOnBackKey(view.dialog, view.close);
  view.enter.OnClick(*this, [this] { OnEnterButtonClick(); });
  view.nameText.submitted.Connect(*this, [this](const std::string&) { OnEnterButtonClick(); });
  view.nameText.changed.Connect(*this, [this](const std::string& text) { Edited(text); });
  view.signIn.OnClick(*this, [this] {
    HideNamePanel();
    FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc();
  });
}

void NamePanel::ShowNamePanel() {
  // Emptied before the text is set, so that a change signal from SetText is not taken for the
  // player's first edit. The offer is then read back from the field, to match what it really
  // holds.
  offeredName.clear();
  view.nameText.SetText(PlayfabConstants::Instance()->PlayerName());
  offeredName = view.nameText.Text();
  view.dialog.SlideIn();
  view.nameText.Focus();
}

// The guest's name would be refused, so the first letter typed takes its place.
void NamePanel::Edited(const std::string& text) {
  // The offer is used up by the first edit, whatever that is. With "Guest12" offered, typing K
  // gives "Guest12K" and leaves "K"; deleting a letter gives "Guest1", which stays.
  const std::string offered = std::exchange(offeredName, {});
  if (!offered.empty() && text.starts_with(offered)) view.nameText.SetText(text.substr(offered.size()));
}

void NamePanel::OnEnterButtonClick() {
  // Capitals come first so that "guest" is found in any spelling of its case; the name is also
  // stored that way. A refused name leaves the panel open.
  const std::string name = ToUpper(Trim(view.nameText.Text()));
  if (name.empty()) return ShowToast(Caption("Need to insert name.", "একটি নাম লিখুন।").Text());
  if (Contains(name, "GUEST")) {
    return ShowToast(Caption("Name can't contain guest word", "নামে guest শব্দটি রাখা যাবে না").Text());
  }
  PlayfabPlayerProfile::Instance()->SetPlayerName(name);
  HideNamePanel();
}

}  // namespace orlimar
