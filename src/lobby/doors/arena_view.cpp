/*
 * Builds the arena's dialog: a grid of table tiles with their prices, and below it a row with the
 * fee, its arrows and Play. One tile is made for each cost in the game's list, and its index picks
 * its place, name and theme pictures. The result hands the parts to Arena, which connects the
 * buttons and keeps the display up to date.
 */
#include "lobby/doors/arena_view.hpp"

#include "services/language/caption.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kPanelSize{816, 560};
// Shifted by 182, the panel of 816 spans x from -226 to 590, which leaves the left side free.
constexpr float kPanelX = 182;
constexpr Vec2 kTileSize{244, 172};
constexpr float kTileRadius = 16;
constexpr int kColumns = 3;
constexpr float kSelectorY = -230;
constexpr SlidingDialog::Motion kMotion{.darkness = 0.7f, .in = {1, 0.35f}, .out = {0, 0}, .parkedY = -770};

// In the order of the themes, which is that of the costs.
Caption PlaceName(int table) {
  const std::array<Caption, 6> names{{{"Night Club", "নাইট ক্লাব"},
                                      {"Cox's Bazar", "কক্সবাজার"},
                                      {"Dubai", "দুবাই"},
                                      {"Delhi", "দিল্লি"},
                                      {"Singapore", "সিঙ্গাপুর"},
                                      {"Las Vegas", "লাস ভেগাস"}}};
  // There are six names, so a list of costs may hold six at most: index 6 makes `at` throw.
  return names.at(table);
}

GameProfileButton AddTable(Node& panel, GameType game, int table, int cost) {
  const int row = table / kColumns;
  // Table 4 is in row 1 and column 1, so x is (1 - 1) * 260 = 0 and y is 102 - 188 = -86.
  const Vec2 place{static_cast<float>(table % kColumns - 1) * 260, 102 - static_cast<float>(row) * 188};
  const ButtonStyle style{{.top = theme::kPlateColor, .radius = kTileRadius, .shadow = 8}, theme::kHeading};
  Button& tile = AddButton(panel, fmt::format("table_{}", cost), At(place, kTileSize), style, PlaceName(table));
  AddBackground(tile.face, fmt::format("themes/{}/background", table)).SetCornerRadius(kTileRadius);
  AddImage(tile.face, "felt", At(0, -32, 224, 110), fmt::format("themes/{}/table", table));
  // The shade covers the tile's top 64 units, y from 86 down to 22, and so lies behind the whole
  // name, which spans 76 to 36.
  AddPlate(tile.face, "shade", Across(-32, 64).From(anchor::kTop),
           {.top = kBlack.WithAlpha(0.55f), .bottom = kClear, .radius = kTileRadius});
  AddPlate(tile.face, "edge", Filling(), theme::Ring(theme::kHairline, 1.5f, kTileRadius));
  tile.label.Place(At(0, 56, 220, 40));
  // The label came with the button, so the pictures added since would otherwise cover it.
  tile.label.BringToFront();

  Plate& pill = AddPlate(tile.face, "price", At(0, -32, 136, 42), theme::kPill);
  AddImage(pill, "coin", At(-46, 0, 32, 32), "coin");
  Label& amount = AddLabel(pill, "amount", At(16, 0, 88, 38), theme::kAmount.Sized(26), Caption(std::to_string(cost)));
  return {tile, amount, game, row == 0 ? TableType::GOA : TableType::DUBAI, cost};
}

}  // namespace

ArenaView BuildArenaView(Node& root, GameType game) {
  const bool hazari = game == GameType::HAZARI;
  SlidingDialog& dialog = AddSlidingDialog(root, hazari ? "hazari_arena" : "nine_card_arena", kPanelSize, kMotion);
  dialog.SetSortingOrder(layer::kBanner);
  Node& panel = dialog.panel;
  panel.SetPosition({kPanelX, kMotion.parkedY});
  SetCaption(dialog.AddTitle(), {"Choose Your Table", "টেবিল বেছে নিন"});

  std::vector<GameProfileButton> tables;
  for (const int cost : hazari ? entry::hazariGameCost : entry::nineCardGameCost) {
    tables.push_back(AddTable(panel, game, static_cast<int>(tables.size()), cost));
  }
  AddLabel(panel, "entry", At(-322, kSelectorY, 120, 36), theme::kBody.Colored(theme::kMuted).Left(),
           Caption{"Entry fee", "প্রবেশ ফি"});
  Plate& well = AddPlate(panel, "cost_well", At(-110, kSelectorY, 168, 52), theme::kTrack);
  AddImage(well, "coin", At(-56, 0, 36, 36), "coin");

  // The marker's place and the cost's text are not settled here: Arena::Choose sets both, and the
  // dimming of the arrows, when the component starts.
  return {
      .dialog = dialog,
      .close = dialog.AddCloseButton(),
      .tables = std::move(tables),
      .marker = AddPlate(panel, "marker", At({0, 0}, kTileSize + 4.f), theme::Glow(theme::kGold, kTileRadius + 2, 10)),
      .leftArrow = AddIconButton(panel, "cost_down", At(-230, kSelectorY), "icons/back"),
      .cost = LocalDigits(AddLabel(well, "cost", At(18, 0, 110, 44), theme::kAmount.Sized(28))),
      .rightArrow = AddIconButton(panel, "cost_up", At(10, kSelectorY), "icons/forward"),
      .play = AddButton(panel, "play", At(260, kSelectorY, 244, 60), theme::kPrimary, Caption{"Play", "খেলুন"})
                  .SetIcon("icons/play")};
}

}  // namespace orlimar
