/*
 * Builds a dialog with two or three buttons in a row and slides it in and out. Home loads the
 * lobby directly, while the other buttons only raise signals, so the panel stays open until its
 * owner calls HideRefillPanel. The two static methods do the sums for the owner and change no
 * balance. `open` follows the requests, not the slide, so it is already false while the dialog
 * moves away.
 */
#include "kit/panels/refill_panel.hpp"

#include "account/coins/coin_system.hpp"
#include "services/services.hpp"

namespace orlimar {
namespace {

constexpr float kHiddenY = 1500;
constexpr float kSlideSeconds = 1;
constexpr float kDimmerOpacity = 0.65f;
// `pitch` is the distance between the centres of neighbouring buttons, so it has to exceed the
// button's width: 220 against 204 leaves a gap of 16, and 240 against 226 one of 14.
struct ButtonRow {
  float dialogWidth;
  float pitch;
  Vec2 buttonSize;
};
constexpr ButtonRow kTwoButtons{560, 220, {204, 58}};
// The advert's button carries an icon beside a long Bangla text, so the three are wider.
constexpr ButtonRow kThreeButtons{780, 240, {226, 58}};

Dialog& BuildRefillDialog(Node& parent, float width) {
  Dialog& dialog = AddDialog(parent, "refill_panel", {width, 440});
  SetCaption(dialog.AddTitle(), {"Out of Chips", "চিপস শেষ"});
  AddImage(dialog.panel, "glow", At(0, 60, 260, 200), "effects/glow").SetTint(theme::kGold.WithAlpha(0.5f));
  AddImage(dialog.panel, "chips", At(0, 60, 150, 140), "chips/stack");
  AddLabel(dialog.panel, "refill_offer", At(0, -62, width - 80, 76), theme::kBody,
           Caption{"Bring {} chips from your coins and play on.", "আপনার কয়েন থেকে {} চিপস নিয়ে খেলা চালিয়ে যান।"}.With(
               RefillPanel::kRefillChips));
  dialog.panel.SetPosition({0, kHiddenY});
  // The fill is made opaque so that the node's opacity alone sets the darkness; with a see-through
  // fill the two would multiply and the fade would end lighter than kDimmerOpacity.
  dialog.dimmer.SetStyle(theme::Flat(theme::kDimmer.top.WithAlpha(1)));
  dialog.dimmer.SetOpacity(0);
  return dialog;
}

// `column` counts pitches from the middle. Two buttons use -0.5 and 0.5, which gives x = -110 and
// 110; three use -1, 0 and 1, which gives -240, 0 and 240.
Button& AddChoice(Node& panel, const ButtonRow& row, std::string name, float column, const ButtonStyle& style,
                  Caption caption) {
  return WithClick(
      AddButton(panel, std::move(name), At({column * row.pitch, -160}, row.buttonSize), style, std::move(caption)));
}

}  // namespace

RefillPanel::RefillPanel(Node& node, bool offerAdvert)
    : Component(node), dialog(BuildRefillDialog(node, (offerAdvert ? kThreeButtons : kTwoButtons).dialogWidth)) {
  const ButtonRow& row = offerAdvert ? kThreeButtons : kTwoButtons;
  const float outer = offerAdvert ? 1 : 0.5f;
  AddChoice(dialog.panel, row, "refill_home", -outer, theme::kPlain, &LangKeys::HOME)
      .SetIcon("icons/home")
      .OnClick(*this, [] { SceneLoader::Instance()->LoadMainMenu(); });
  AddChoice(dialog.panel, row, "refill", outer, theme::kPrimary, {"Refill", "রিফিল"}).OnClick(*this, [this] {
    refillChosen.Raise();
  });
  if (!offerAdvert) return;
  AddChoice(dialog.panel, row, "refill_advert", 0, theme::kSecondary, &LangKeys::WATCHAD)
      .SetIcon("icons/video")
      .OnClick(*this, [this] { advertChosen.Raise(); });
}

// With 20,000 chips on the table the wallet has to hold 70,000, as those chips are part of it. A
// negative stack counts as none.
bool RefillPanel::CanAfford(int onTable) {
  return CoinSystem::Instance()->HasEnoughBalance(kRefillChips + std::max(onTable, 0));
}

int RefillPanel::RefilledStack(int onTable) { return std::max(onTable, 0) + kRefillChips; }

void RefillPanel::ShowRefillPanel() {
  open = true;
  dialog.SetActive(true);
  // Undoes what the last HideRefillPanel switched off; without it a second showing would take no
  // taps.
  dialog.SetBlocksTouches(true);
  // Stops a hiding still under way, whose end would toast and switch off the dialog just opened.
  slide.Kill();
  slide = Sequence(*this)
              .Join(MoveYTo(dialog.panel, 0, kSlideSeconds))
              .Join(FadeTo(dialog.dimmer, kDimmerOpacity, kSlideSeconds));
}

void RefillPanel::HideRefillPanel() {
  // A call when the panel is not open does nothing, so each opening gets at most one toast.
  if (!std::exchange(open, false)) return;
  dialog.SetBlocksTouches(false);
  slide.Kill();
  slide = Sequence(*this)
              .Join(MoveYTo(dialog.panel, kHiddenY, kSlideSeconds))
              .Join(FadeTo(dialog.dimmer, 0, kSlideSeconds))
              .OnComplete([this] {
                ShowToast(Caption{"Coin Refilled", "কয়েন ভরে দেওয়া হয়েছে"});
                dialog.SetActive(false);
              });
}

}  // namespace orlimar
