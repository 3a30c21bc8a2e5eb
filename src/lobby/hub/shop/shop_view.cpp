/*
 * Lays out the shop dialog and returns references to the widgets that the shop's logic drives. A
 * preview card stands on the left; on the right, two tab buttons sit over one shelf that holds
 * both item lists and the empty note. Both lists fill the same area, so only one may be active at
 * a time, which ShowTab sees to.
 */
#include "lobby/hub/shop/shop_view.hpp"

namespace orlimar {
namespace {

// Centre of the right-hand column: the 776-wide shelf spans -216 to 560, and two 382-wide tabs set
// 197 to either side cover the same span with 12 between them.
constexpr float kShelfX = 172;
constexpr float kTileGap = 10;
// Five 140-wide tiles with four gaps of 10 take 740 of the shelf's 776.
constexpr int kColumns = 5;
constexpr Vec2 kPortraitAt{0, 100};

PreviewView BuildPreview(Node& card) {
  // At 310 across and on the same centre, the rays reach beyond the 216 portrait and still fit the
  // 328-wide card.
  AddImage(card, "rays", At(kPortraitAt, {310, 310}), "effects/rays").SetTint(theme::kGold.WithAlpha(0.2f));
  return {.PreviewItemText = AddLabel(card, "preview_title", At(0, 240, 300, 38), theme::kHeading.Sized(24)),
          .portrait = AddPortrait(card, kPortraitAt, 216),
          .PreviewItemQuantityText = AddLabel(card, "preview_name", At(0, -46, 300, 32), theme::kStrong.Sized(22)),
          .PreviewItemValidityText = AddLabel(card, "preview_category", At(0, -80, 300, 28), theme::kCaption.Sized(18)),
          .PreviewItemPriceText = AddLabel(card, "preview_price", At(0, -138, 300, 60), theme::kAmount.Wrapped()),
          .PreviewBuyBtn = AddButton(card, "buy", At(0, -222, 270, 60), theme::kPrimary)};
}

}  // namespace

ShopView BuildShopView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "shop_panel", {1168, 664});
  Plate& panel = dialog.panel;
  SetCaption(dialog.AddTitle(), {"Shop", "দোকান"});
  Plate& card = AddPlate(panel, "preview", At(-396, -32, 328, 550), theme::kWell);
  Plate& shelf = AddPlate(panel, "shelf", At(kShelfX, -62, 776, 490), theme::kWell);
  CoinPill& coins = AddCoinPill(panel, "shop_coins", At(125, -39, 180, 44).From(anchor::kTopLeft));
  LocalDigits(coins.text);
  return {.dialog = dialog,
          .close = dialog.AddCloseButton(),
          .coins = coins,
          .avatars = {AddTab(panel, "avatars_tab", At(kShelfX - 197, 218, 382, 50), {"Avatars", "অবতার"}),
                      shelf.AddChild<ScrollList>("avatars", Filling(8), kTileGap, kColumns)},
          .frames = {AddTab(panel, "frames_tab", At(kShelfX + 197, 218, 382, 50), {"Frames", "ফ্রেম"}),
                     shelf.AddChild<ScrollList>("frames", Filling(8), kTileGap, kColumns)},
          .note = Hidden(shelf.AddChild<EmptyNote>("note")),
          .preview = BuildPreview(card),
          .buyParticle = card.AddChild<Particles>("sparkles", At(kPortraitAt, {120, 120}), Sparkles())};
}

}  // namespace orlimar
