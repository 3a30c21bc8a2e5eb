/*
 * Builds the widgets of the cost panel: two game tiles with fanned cards, a cost between minus and
 * plus buttons, and two confirm buttons. Each tile carries a hidden-or-shown mark that ShowChosen
 * later finds by name, so building and choosing depend on the same constant. The panel's logic
 * receives references to the parts and attaches the actions itself.
 */
#include "account/invitations/table_cost_panel.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr PlateStyle kHazariTile{.top = Rgb(0xd8384a), .bottom = Rgb(0x7d1525), .radius = 18, .shadow = 8};
constexpr PlateStyle kNineCardTile{.top = Rgb(0x1aa596), .bottom = Rgb(0x0e5560), .radius = 18, .shadow = 8};
constexpr char kChosenMark[] = "chosen";
constexpr Color kUnchosenTint = Rgb(0x9094ac);

Button& AddGameTile(Node& panel, std::string name, float x, const PlateStyle& plate, Caption title,
                    const std::vector<std::string>& cards) {
  Button& tile = AddButton(panel, std::move(name), At(x, 66, 250, 176), {plate, theme::kHeading}, std::move(title));
  tile.label.Place(At(0, -60, 220, 40));
  // Cards are counted from the middle of the fan: four cards run -1.5, -0.5, 0.5, 1.5, and three
  // run -1, 0, 1.
  float fromMiddle = -static_cast<float>(cards.size() - 1) / 2;
  for (const std::string& card : cards) {
    // Neighbours stand 32 apart, and the height falls with the square of the distance, which makes
    // an arc. In a fan of four the first card lands at x -48, y 17.25 and is turned by 15, the
    // last at x 48 and turned by -15.
    const Vec2 place{fromMiddle * 32, 24 - fromMiddle * fromMiddle * 3};
    AddImage(tile.face, "fan", At(place, {68, 96}), "cards/" + card).SetShadow(4).SetRotation(fromMiddle * -10);
    ++fromMiddle;
  }
  // The badge and tick are children of the mark, so switching the mark on or off takes them along.
  Plate& mark = AddPlate(tile.face, kChosenMark, Filling(), theme::Glow(theme::kGold, plate.radius, 12));
  Plate& badge = AddPlate(mark, "badge", At(-22, -22, 30, 30).From(anchor::kTopRight), theme::kGoldPill);
  AddImage(badge, "tick", Filling(5), "icons/check").SetTint(theme::kInkOnGold);
  return WithClick(tile);
}

}  // namespace

// Expects a tile made by AddGameTile, because the mark is looked up by name and used without a
// check. A tile that is not chosen is also dimmed by its tint.
void ShowChosen(Button& gameTile, bool chosen) {
  gameTile.Find(kChosenMark)->SetActive(chosen);
  gameTile.SetTint(chosen ? kWhite : kUnchosenTint);
}

TableCostView BuildTableCostView(Node& parent) {
  Dialog& dialog = AddDialog(parent, "table_cost_panel", {620, 560});
  SetCaption(dialog.AddTitle(), Caption{"Choose a Table", "টেবিল বেছে নিন"});
  Node& panel = dialog.panel;
  AddLabel(panel, "cost_heading", At(0, -56, 300, 26), theme::kCaption.Sized(18), Caption{"Table cost", "টেবিলের খরচ"});
  AddPlate(panel, "cost_ground", At(0, -108, 260, 62), theme::kPill);
  AddImage(panel, "coin", At(-98, -108, 44, 44), "coin");
  // Both confirm buttons take this same place, so only one may be active at a time; the panel's
  // Open sees to that.
  const Placement confirm = At(0, -210, 300, 62);
  return {
      .dialog = dialog,
      .friendName = AddLabel(panel, "friend_name", At(0, 180, 520, 32), theme::kStrong.Sized(22)),
      .hazariGameButton =
          AddGameTile(panel, "choose_hazari", -138, kHazariTile, Caption{"Hazari", "হাজারি"}, {"AS", "AH", "AD", "KH"}),
      .ninecardGameButton = AddGameTile(panel, "choose_nine_card", 138, kNineCardTile,
                                        Caption{"Nine Card", "নাইন কার্ড"}, {"JC", "QC", "KC"}),
      .decrementButton =
          WithClick(AddIconButton(panel, "cost_down", At(-176, -108, 60, 60), "icons/minus", theme::kPlain)),
      .coinAmountText = LocalDigits(AddLabel(panel, "table_cost", At(18, -108, 170, 50), theme::kAmount.Sized(34))),
      .incrementButton = WithClick(AddIconButton(panel, "cost_up", At(176, -108, 60, 60), "icons/plus", theme::kPlain)),
      .SetTableButton =
          WithClick(AddButton(panel, "send_challenge", confirm, theme::kPrimary, Caption{"Challenge", "চ্যালেঞ্জ"})),
      .CreateTableButton =
          WithClick(AddButton(panel, "create_table", confirm, theme::kPrimary, Caption{"Create Table", "টেবিল খুলুন"})),
      .back = WithClick(dialog.AddCloseButton())};
}

}  // namespace orlimar
