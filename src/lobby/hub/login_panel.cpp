/*
 * Builds the login dialog, with the sign-in offer on the left and a list of benefits on the right,
 * and connects its buttons. Closing goes through the LanguageSelectionScript rather than the
 * dialog itself, so that script must exist before AddLoginPanel is called and holds the panel from
 * then on.
 */
#include "lobby/hub/login_panel.hpp"

#include "account/back_key.hpp"
#include "account/login/social_login.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/language/language_selection.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr std::pair<const char*, LangKey> kBenefits[] = {{"icons/friends", &LangKeys::PLAYFRIENDS},
                                                         {"icons/shield", &LangKeys::KEEPCHIPS},
                                                         {"icons/trophy", &LangKeys::COMPETELEADERBOARD},
                                                         {"icons/person", &LangKeys::CUSTOMIZEPROFILE}};
// The rows are 52 high, which leaves 8 between them. Starting from 80, the four centres fall at
// 80, 20, -40 and -100, so the last row ends at -126, above the buttons, whose top is at -162. A
// fifth row would run into them.
constexpr float kBenefitPitch = 60;

void BuildOffer(Node& panel) {
  AddImage(panel, "rays", At(-245, 40, 280, 280), "effects/rays").SetTint(theme::kGold.WithAlpha(0.3f));
  AddImage(panel, "chest", At(-245, 44, 180, 180), "coins/chest");
  AddLabel(panel, "offer", At(-245, -88, 230, 64), theme::kAmount.Wrapped(), InterfaceTexts::SignInOffer());
  AddLabel(panel, "heading", At(145, 138, 470, 40), theme::kHeading.Left(), &LangKeys::FBLOGIN);
  float y = 80;
  for (const auto& [icon, words] : kBenefits) {
    Plate& row = AddPlate(panel, "benefit", At(145, y, 470, 52), theme::kRow);
    AddImage(row, "icon", At(-202, 0, 30, 30), icon).SetTint(theme::kGold);
    AddLabel(row, "words", At(26, 0, 390, 36), theme::kStrong.Left(), words);
    y -= kBenefitPitch;
  }
}

// The connection is checked first, so an offline press is not counted as a login click and leaves
// the panel open for another try. Otherwise the panel is hidden without looking at how the sign-in
// went.
void SignIn(Dialog& dialog) {
  if (!dialog.Use<BackendClient>().IsOnline()) {
    return ShowToast(Caption("No internet connection", "ইন্টারনেট সংযোগ নেই").Text());
  }
  CustomEventSys::FacebookLoginButtonEvent("facebook_login_button_click");
  FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc();
  LanguageSelectionScript::Instance()->HideLoginPanel();
}

}  // namespace

void AddLoginPanel(Node& parent) {
  Dialog& dialog = AddDialog(parent, "login_panel", {840, 510});
  SetCaption(dialog.AddTitle(), &LangKeys::LOGIN);
  BuildOffer(dialog.panel);

  const auto hide = [] { LanguageSelectionScript::Instance()->HideLoginPanel(); };
  // The back key is tied to the close button, so it takes the same path as a press on it.
  PressOnBackKey(dialog, dialog.AddCloseButton().OnClick(dialog, hide));
  AddButton(dialog.panel, "login_later", At(-140, -192, 250, 60), theme::kPlain, Caption{"Not Now", "এখন নয়"})
      .OnClick(dialog, hide);
  // The dialog is a node that outlives this function, so the handler may keep a reference to it.
  AddButton(dialog.panel, "login", At(140, -192, 250, 60), theme::kPrimary, &LangKeys::FBBUTTON)
      .OnClick(dialog, [&dialog] { SignIn(dialog); });
  // The handlers above hide whatever panel the script holds, so they act on this dialog only once
  // it is stored here.
  LanguageSelectionScript::Instance()->loginPanel = dialog;
}

}  // namespace orlimar
