/*
 * Builds the auto-deal toggle and the Deal buttons, and lets a routine wait for a press. The
 * toggle starts on, and each click flips isAutoDealOn together with its two faces. WaitForDeal
 * shows the button group and OnDeal hides it again, so the group's visibility is itself the sign
 * that the wait is over.
 */
#include "games/leads/offline/auto_deal.hpp"

#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kY = -141;

Button& AddToggleButton(Node& parent) {
  Button& button = AddButton(parent, "auto_deal", At(540, kY, 160, 46), theme::kRoundButton);
  AddLabel(button.face, "auto_deal_title", At(-24, 0, 88, 26), theme::kStrong.Sized(17),
           Caption{"Auto Deal", "অটো ডিল"});
  return button;
}

Node& AddToggleFace(Button& button, std::string name, const PlateStyle& look, Caption word) {
  Plate& face = AddPlate(button.face, std::move(name), At(48, 0, 46, 28), look);
  AddLabel(face, "state", Filling(2), theme::kStrong.Sized(15), std::move(word));
  return face;
}

}  // namespace

// The ON face starts visible and the OFF face hidden, to match isAutoDealOn, which starts true.
// AutoDealButtonClick keeps exactly one of them active from then on.
AutoDeal::AutoDeal(Node& parent, std::string name)
    : Node(parent, std::move(name)),
      autoDealButton(AddToggleButton(*this)),
      autoDealOn(AddToggleFace(autoDealButton, "auto_deal_on", theme::kGreenPill, &LangKeys::ON)),
      autoDealOff(Hidden(AddToggleFace(autoDealButton, "auto_deal_off", theme::kRedPill, &LangKeys::OFF))),
      dealButtons(Hidden(AddGroup(*this, "deal_buttons"))) {
  autoDealButton.OnClick(*this, [this] { AutoDealButtonClick(); });
  const Caption deal{"Deal", "ডিল"};
  // One for each thumb; both deal, so they look alike.
  for (Button* button : {&AddButton(dealButtons, "deal_left", At(-235, kY, 150, 50), theme::kPrimary, deal),
                         &AddButton(dealButtons, "deal", At(235, kY, 150, 50), theme::kPrimary, deal)}) {
    // Both buttons hide the one group, so either ends the wait.
    button->OnClick(*this, [this] { OnDeal(); });
  }
}

void AutoDeal::AutoDealButtonClick() {
  isAutoDealOn = !isAutoDealOn;
  autoDealOn.SetActive(isAutoDealOn);
  autoDealOff.SetActive(!isAutoDealOn);
}

Routine AutoDeal::WaitForDeal() {
  dealButtons.SetActive(true);
  co_await Until([&] { return !dealButtons.IsActive(); });
}

}  // namespace orlimar::leads
