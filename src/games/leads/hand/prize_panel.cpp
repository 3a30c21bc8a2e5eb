/*
 * Charges a table's entry fee when the table starts, and shows that fee beside the first and
 * second prize in a sliding dialog. The one fee given to the constructor feeds both: it is kept
 * for Start, and BuildPrizePanel fills in the three amounts from it once, so showing and hiding
 * only move a finished dialog.
 */
#include "games/leads/hand/prize_panel.hpp"

#include "games/leads/hand/panel_slide.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "kit/table/coin_pill.hpp"
#include "rules/leads/stakes.hpp"
#include "services/language/caption.hpp"
#include "services/sound/audio_manager.hpp"

namespace orlimar::leads {
namespace {

constexpr PanelSlide kIn{.seconds = 1, .dimming = 0.85f, .fadeSeconds = 0.75f, .overshoots = true};
constexpr PanelSlide kOut{.place = {0, 2500}, .seconds = 0.75f, .fadeSeconds = 0.5f};

// Tiles are 200 wide and stand at x -220, 0 and 220, which leaves 20 between them and 30 at each
// side of the 700 wide panel.
void AddAmount(Node& panel, std::string name, float x, Sprite picture, Caption title, int amount,
               const PlateStyle& look = theme::kRow) {
  Plate& tile = AddPlate(panel, "tile", At(x, -38, 200, 240), look);
  AddImage(tile, "picture", At(0, 50, 110, 110), std::move(picture));
  AddLabel(tile, "tile_title", At(0, -28, 180, 34), theme::kStrong.Sized(22), std::move(title));
  CoinPill& pill = AddCoinPill(tile, std::move(name), At(0, -78, 160, 44));
  pill.SetAmount(amount);
  LocalDigits(pill.text);
}

Dialog& BuildPrizePanel(Node& parent, int fee) {
  Dialog& dialog = AddSlidingDialog(parent, "prize_panel", {700, 376}, kOut.place);
  SetCaption(dialog.AddTitle(), Caption{"Prizes", "পুরস্কার"});
  AddAmount(dialog.panel, "entry_fee", -220, "coins/few", {"Entry Fee", "প্রবেশ ফি"}, fee);
  AddAmount(dialog.panel, "first_prize", 0, "medals/1", {"First Prize", "প্রথম পুরস্কার"}, HazariPrize(fee, 1),
            theme::kChosenRow);
  AddAmount(dialog.panel, "second_prize", 220, "medals/2", {"Second Prize", "দ্বিতীয় পুরস্কার"}, HazariPrize(fee, 2));
  return dialog;
}

}  // namespace

GameAmountPanel::GameAmountPanel(Node& node, int entryFee)
    : Singleton(node), betAmount(entryFee), dialog(BuildPrizePanel(node, entryFee)) {
  WithClick(dialog.AddCloseButton()).OnClick(*this, [this] { HideGameInfoPanel(); });
}

// The result can be dropped here: before ChargeFee returns false it has already started the way
// back to the lobby, tied to this object.
void GameAmountPanel::Start() { ChargeFee(*this, betAmount); }

void GameAmountPanel::ShowGameInfoPanel() { SlideIn(dialog, kIn); }

void GameAmountPanel::HideGameInfoPanel() { SlideOut(dialog, kOut); }

}  // namespace orlimar::leads
