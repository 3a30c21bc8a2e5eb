/*
 * Lays out the row of action buttons along the bottom edge and the raise panel above its right
 * end, and returns references to the parts. Nothing here reacts to a press or hides a button:
 * several share a place, so the user of the view has to decide which one is showing and connect
 * the actions.
 */
#include "games/poker/action_view.hpp"

#include "games/poker/table_layout.hpp"
#include "services/services.hpp"

namespace orlimar::poker {
namespace {

constexpr float kFirstButtonX = 122;
constexpr float kButtonPitch = 202;
constexpr Vec2 kPanelSize{440, 180};

Caption AllInCaption() { return {"All In", "অল ইন"}; }

// Columns 0, 1 and 2 have their middles at x 122, 324 and 526. With buttons 190 wide and a pitch
// of 202, a gap of 12 is left between neighbours.
Button& AddAction(Node& root, std::string name, float column, const ButtonStyle& style, Caption caption) {
  const Placement where = At(kFirstButtonX + kButtonPitch * column, kBottomRow, 190, 60).From(anchor::kBottom);
  return AddButton(root, std::move(name), where, style, std::move(caption));
}

// The three shortcuts stand 138 apart and are 128 wide, which leaves 10 between them and keeps the
// outer edges at 202, inside the panel's half width of 220.
Button& AddShortcut(Node& panel, std::string name, float x, Caption caption) {
  return WithClick(AddButton(panel, std::move(name), At(x, -54, 128, 46), theme::kSecondary, std::move(caption)));
}

// At 178 from the middle, a stepper's inner edge is at 154, just clear of the slider, which ends
// at 148.
Button& AddStepper(Node& panel, std::string name, float x, Sprite icon) {
  return WithClick(AddIconButton(panel, std::move(name), At(x, 4, 48, 48), std::move(icon), theme::kPlain));
}

RaisePanelView BuildRaisePanel(Node& root) {
  // The right edge, 401 + 220 = 621, lines up with that of the third button, 526 + 95. The lower
  // edge is 42 above the row's middle, so 12 above the buttons.
  Plate& panel =
      AddPlate(root, "raise_panel", At({401, kBottomRow + 132}, kPanelSize).From(anchor::kBottom), theme::kPanel);
  // Makes the plate take touches itself, so a tap that misses the controls does not fall through
  // to what lies behind.
  panel.SetTouchable(true);
  return {.panel = panel,
          .betAmount = LocalDigits(AddLabel(panel, "raise_amount", At(0, 56, 170, 46), theme::kTitle)),
          .betMinima = LocalDigits(AddLabel(panel, "raise_least", At(-150, 50, 100, 24), theme::kCaption.Left())),
          .betMaxima = LocalDigits(AddLabel(panel, "raise_greatest", At(150, 50, 100, 24), theme::kCaption.Right())),
          .betSlider = panel.AddChild<Slider>("raise_slider", At(0, 4, 296, 48)),
          .betMinus = AddStepper(panel, "raise_minus", -178, "icons/minus"),
          .betPlus = AddStepper(panel, "raise_plus", 178, "icons/plus"),
          .halfPot = AddShortcut(panel, "raise_half_pot", -138, {"Half Pot", "অর্ধেক পট"}),
          .fullPot = AddShortcut(panel, "raise_pot", 0, {"Pot", "পট"}),
          .allIn = AddShortcut(panel, "raise_all_in", 138, AllInCaption())};
}

}  // namespace

ActionView BuildActionView(Node& root) {
  return {.fold = AddAction(root, "fold", 0, theme::kDanger, {"Fold", "ফোল্ড"}),
          .check = AddAction(root, "check", 1, theme::kSecondary, {"Check", "চেক"}),
          .call = AddAction(root, "call", 1, theme::kPositive, Caption()),
          .raise = WithClick(AddAction(root, "raise", 2, theme::kPrimary, {"Raise", "রেইজ"})),
          .confirmRaise = AddAction(root, "confirm_raise", 2, theme::kPrimary, &LangKeys::CONFIRM),
          .allIn = AddAction(root, "all_in", 2, theme::kPrimary, AllInCaption()),
          .raisePanel = BuildRaisePanel(root)};
}

}  // namespace orlimar::poker
