/*
 * Builds the table's panels and returns references to the parts that change or get pressed, so
 * that the caller can fill in texts and bind buttons. Nothing here reacts to a tap. The fixed
 * captions carry an English and a Bangla text, while the amounts, the request and the clock start
 * without one.
 */
#include "games/teen_patti/view/panels.hpp"

#include "rules/teen_patti/stakes.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {
namespace {

// Returns the label of the amount, not the row. The title is fixed here, and the amount stays
// blank until the caller sets it.
Label& AddLimitRow(Node& panel, const std::string& name, float y, Caption title) {
  Plate& row = AddPlate(panel, name + "_row", At(0, y, 420, 54), theme::kRow);
  AddLabel(row, "title", At(-80, 0, 220, 40), theme::kStrong.Sized(22).With(&TextStyle::align, Align::kLeft),
           std::move(title));
  return LocalDigits(
      AddLabel(row, name, At(115, 0, 150, 40), theme::kAmount.Sized(24).With(&TextStyle::align, Align::kRight)));
}

}  // namespace

// The rows are 54 high and 66 apart, which leaves gaps of 12. The info panel and the confirmation
// prompt both use them, so a change of place must suit two panels of 500 by 400.
LimitsView AddLimits(Node& panel) {
  return {.bootAmount = AddLimitRow(panel, "boot_amount", 80, {"Boot amount", "বুটের পরিমাণ"}),
          .chaalLimit = AddLimitRow(panel, "chaal_limit", 14, {"Chaal limit", "চালের সীমা"}),
          .potLimit = AddLimitRow(panel, "pot_limit", -52, {"Pot limit", "পটের সীমা"})};
}

InfoPanelView BuildInfoPanel(Node& root) {
  Dialog& dialog = AddDialog(root, "info_panel", {500, 400});
  SetCaption(dialog.AddTitle(), {"Table Limits", "টেবিলের সীমা"});
  return {.dialog = dialog,
          .limits = AddLimits(dialog.panel),
          .okay = AddButton(dialog.panel, "info_okay", At(0, -140), theme::kPrimary, Caption{"Okay", "ঠিক আছে"})};
}

SideShowPanelView BuildSideShowPanel(Node& root) {
  // A bare plate, without a dialog around it, so it has to be hidden and given its sorting order
  // by hand.
  Plate& panel = Hidden(AddPlate(root, "side_show_panel", At(0, 0, 470, 156), theme::kPanel));
  panel.SetSortingOrder(layer::kLifted);
  Plate& clock = AddPlate(panel, "clock", At(0, -32, 58, 58), theme::Ring(theme::kGold, 3));
  return {
      .panel = panel,
      .text = AddLabel(panel, "side_show_request", At(0, 40, 430, 40), theme::kStrong.Sized(24)),
      .timeText = LocalDigits(AddLabel(clock, "side_show_time", Filling(6), theme::kAmount.Sized(24))),
      .reject = AddButton(panel, "side_show_reject", At(-128, -32, 164, 54), theme::kPlain, Caption{"Reject", "নাকচ"}),
      .accept =
          AddButton(panel, "side_show_accept", At(128, -32, 164, 54), theme::kPrimary, Caption{"Accept", "রাজি"})};
}

RewardPanelView BuildRewardPanel(Node& root) {
  Dialog& dialog = AddDialog(root, "reward_panel", {540, 400});
  // Replaces the order that AddDialog left, so it must come after that call.
  dialog.SetSortingOrder(layer::kAlert);
  SetCaption(dialog.AddTitle(), {"Free Chips", "ফ্রি চিপস"});
  AddImage(dialog.panel, "chips", At(0, 50, 128, 128), "chips/stack");
  // The {} stands in both texts, and playerCoins fills it in either language.
  AddLabel(dialog.panel, "reward_offer", At(0, -54, 460, 64), theme::kBody,
           Caption{"Watch a video for {} chips?", "ভিডিও দেখে {} চিপস নেবেন?"}.With(playerCoins));
  return {.dialog = dialog,
          .no = AddButton(dialog.panel, "reward_no", At(-110, -140), theme::kPlain, &LangKeys::NO),
          .yes = AddButton(dialog.panel, "reward_yes", At(110, -140), theme::kPrimary, &LangKeys::YES)};
}

}  // namespace orlimar::teen_patti
