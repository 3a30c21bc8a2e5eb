/*
 * Builds the auto-deal switch on its plate and lets one handler answer for its state. Start calls
 * that handler as well as the switch's signal does, so the label is right from the beginning and
 * the starting state is reported like a change, if the style reports at all.
 */
#include "games/leads/classic/cards/auto_deal_toggle.hpp"

#include "games/leads/classic/cards/classic_buttons.hpp"
#include "games/leads/classic/hazari_constants.hpp"
#include "kit/match/game_analytics.hpp"
#include "services/language/caption.hpp"

namespace orlimar::leads {
namespace {

constexpr float kOffOpacity = 0.4f;

}  // namespace

// The plate has to be declared ahead of the label and the switch, which are built as its children.
AutoDealToggle::AutoDealToggle(Node& node, const ClassicStyle& style)
    : Component(node),
      style(style),
      plate(Hidden(AddPlate(node, "auto_deal_plate", At(520, ClassicButtons::kRowY, 200, 54), theme::kPill))),
      label(AddLabel(plate, "auto_deal_title", At(-42, 0, 92, 26), theme::kStrong.Sized(17),
                     Caption{"Auto Deal", "অটো ডিল"})),
      toggle(plate.AddChild<Toggle>("auto_deal", At({52, 0}, Toggle::kSize), true)) {
  toggle.changed.Connect(*this, [this](bool flag) { OnAutoDealToggle(flag); });
}

void AutoDealToggle::OnAutoDealToggle(bool flag) {
  label.SetOpacity(flag ? 1 : kOffOpacity);
  if (style.reportsAutoDeal)
    GameAnalytics::LogEvents(flag ? HazariConstants::AUTO_DEAL_ON : HazariConstants::AUTO_DEAL_OFF);
}

}  // namespace orlimar::leads
