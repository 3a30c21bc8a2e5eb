#include "lobby/hub/profile/name_panel.hpp"

#include "account/login/social_login.hpp"
#include "account/profile/player_profile.hpp"
#include "account/session.hpp"
#include "base/text.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr float kAwayY = 1500;
constexpr float kDimmed = 0.75f;
constexpr float kDimSeconds = 0.75f;
constexpr float kDropSeconds = 1;
constexpr float kLeaveSeconds = 0.5f;

}  // namespace

NamePanel::NamePanel(Node& node, NameView view) : Singleton(node), view(view) {
  view.dialog.dimmer.SetOpacity(0);
  view.dialog.panel.SetPosition({0, kAwayY});
  view.close.OnClick(*this, [this] { HideNamePanel(); });
  view.enter.OnClick(*this, [this] { OnEnterButtonClick(); });
  view.nameText.submitted.Connect(*this, [this](const std::string&) { OnEnterButtonClick(); });
  view.nameText.changed.Connect(*this, [this](const std::string& text) { Edited(text); });
  view.signIn.OnClick(*this, [this] {
    HideNamePanel();
    FacebookLogInByButton::Instance()->FaceBookLogInByButtonFunc();
  });
}

void NamePanel::ShowNamePanel() {
  offeredName.clear();
  view.nameText.SetText(PlayfabConstants::Instance()->PlayerName());
  offeredName = view.nameText.Text();
  view.dialog.SetActive(true);
  view.nameText.Focus();
  motion.Kill();
  motion = Sequence(*this)
               .Join(FadeTo(view.dialog.dimmer, kDimmed, kDimSeconds))
               .Join(MoveYTo(view.dialog.panel, 0, kDropSeconds).Ease(ease::OutBack));
}

void NamePanel::HideNamePanel() {
  motion.Kill();
  motion = Sequence(*this)
               .Join(MoveYTo(view.dialog.panel, kAwayY, kLeaveSeconds))
               .Join(FadeTo(view.dialog.dimmer, 0, kLeaveSeconds))
               .OnComplete([this] { view.dialog.SetActive(false); });
}

// The guest's name would be refused, so the first letter typed takes its place.
void NamePanel::Edited(const std::string& text) {
  const std::string offered = std::exchange(offeredName, {});
  if (!offered.empty() && text.starts_with(offered)) view.nameText.SetText(text.substr(offered.size()));
}

void NamePanel::OnEnterButtonClick() {
  const std::string name = ToUpper(Trim(view.nameText.Text()));
  if (name.empty()) return ShowToast(Caption("Need to insert name.", "একটি নাম লিখুন।").Text());
  if (Contains(name, "GUEST")) {
    return ShowToast(Caption("Name can't contain guest word", "নামে guest শব্দটি রাখা যাবে না").Text());
  }
  PlayfabPlayerProfile::Instance()->SetPlayerName(name);
  HideNamePanel();
}

}  // namespace orlimar
