/*
 * Builds the level-up dialog under the given node and returns references to the parts that
 * LevelUpPanel changes while it runs. The nodes belong to the tree, so the view may be used only
 * as long as the dialog exists.
 */
#include "account/xp/level_up_panel.hpp"
#include "services/services.hpp"

namespace orlimar {

LevelUpView BuildLevelUpView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "level_up_panel", {600, 620});
  SetCaption(dialog.AddTitle(), &LangKeys::LEVELUP);
  Node& panel = dialog.panel;
  Image& rays = AddImage(panel, "rays", At(0, 70, 330, 330), "effects/rays");
  rays.SetTint(theme::kGold.WithAlpha(0.7f));
  // The crown and the level number are children of the badge, so the punch on its scale moves all
  // three together.
  Image& badge = AddImage(panel, "badge", At(0, 66, 190, 190), "level_star");
  AddImage(badge, "crown", At(0, 96, 84, 64), "crown");
  // Each stack gets an empty holder at its centre below, which marks where its coins take off.
  Node& left = AddImage(panel, "left_stack", At(-195, -96, 130, 110), "coins/pile");
  Node& right = AddImage(panel, "right_stack", At(195, -96, 130, 110), "coins/pile");
  AddPlate(panel, "gift_ground", At(0, -102, 240, 64), theme::kPill);
  AddImage(panel, "gift_coin", At(-86, -102, 46, 46), "coin");
  // The purse groups the player's picture, the balance and the coin at which the flights aim.
  Plate& purse = AddPlate(panel, "purse", At(0, -180, 210, 46), theme::kPill);
  return {.dialog = dialog,
          .rays = rays,
          .badge = badge,
          .crowmTextOne = LocalDigits(AddLabel(badge, "new_level", At(0, -6, 84, 70),
                                               {.font = Font::kSlab, .size = 54, .color = theme::kInkOnGold})),
          .playerImage = AddImage(purse, "player", At(-100, 0, 54, 54)).SetFit(Fit::kCover).SetCornerRadius(kRound),
          .coinAmountText = LocalDigits(AddLabel(panel, "level_gift", At(22, -102, 156, 52), theme::kAmount.Sized(36))),
          .playerTotalCoinText = LocalDigits(AddLabel(purse, "purse_coins", At(-4, 0, 124, 36), theme::kAmount)),
          .coinHolderOne = AddGroup(left, "holder", At(0, 0)),
          .coinHolderTwo = AddGroup(right, "holder", At(0, 0)),
          .coinTargetPosition = AddImage(purse, "coin", At(84, 0, 38, 38), "coin"),
          .collectButton = WithClick(
              AddButton(panel, "collect_level_gift", At(0, -252, 280, 62), theme::kPrimary, &LangKeys::COLLECT)),
          .confetti = dialog.AddChild<Particles>("confetti", At(0, 120, 300, 40), Confetti())};
}

}  // namespace orlimar
