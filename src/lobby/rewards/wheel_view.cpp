/*
 * Builds the panel that a wheel is shown in and returns references to the parts that its owner
 * moves, fills or switches. The slices hang on the face and the face on the centre, so turning the
 * centre carries them along, while the rim, hub and pointer belong to the panel and stay still.
 * The view owns none of these nodes, so it is usable only as long as they exist.
 */
#include "lobby/rewards/wheel_view.hpp"

#include "kit/effects/flourishes.hpp"
#include "services/language/interface_texts.hpp"

namespace orlimar {
namespace {

constexpr Vec2 kWheelPlace{-215, -10};
constexpr Vec2 kWheelSize{500, 500};
constexpr float kColumnX = 265;
constexpr TextStyle kSliceText{.font = Font::kHeavy, .size = 32, .shadow = true};

std::vector<SpinnerPiece> AddSlices(Node& face) {
  std::vector<SpinnerPiece> pieces;
  for (int slice = 0; slice < WheelView::sliceCount; ++slice) {
    Node& spoke = AddGroup(face, "slice", At(0, 0));
    // Each slice is laid one step further clockwise, slice 2 at -90 degrees, so turning the centre
    // by 90 brings that slice to the top.
    spoke.SetRotation(-WheelView::kSliceDegrees * static_cast<float>(slice));
    pieces.push_back({AddImage(spoke, "picture", At(0, 120, 62, 62)),
                      LocalDigits(AddLabel(spoke, "slice_value", At(0, 178, 116, 42), kSliceText))});
  }
  return pieces;
}

}  // namespace

// Can be const because it changes the widgets behind the references and not the references, which
// lets an owner with a const view fill its slices.
void SpinnerPiece::InitializePiece(Sprite sprite, int value) const {
  itemImage.SetSprite(std::move(sprite));
  itemValueText.SetText(std::to_string(value));
}

Sprite PrizePicture(int coins) {
  // Both limits belong to the larger picture: 499 coins are few, 500 to 4999 a pile.
  if (coins >= 5000) return "coins/chest";
  return coins >= 500 ? "coins/pile" : "coins/few";
}

WheelView BuildWheelView(Node& root, std::string name) {
  Dialog& dialog = AddDialog(root, std::move(name), {980, 560});
  Node& panel = dialog.panel;
  panel.SetPosition({0, -24});
  Node& backlight = AddGroup(panel, "backlight", Filling(3));
  // The rays are 860 across, more than the panel's height of 560, so they have to be clipped.
  backlight.SetClipsChildren(true);
  Node& glow = AddRays(backlight, kWheelPlace, 860);
  Node& center = AddGroup(panel, "wheel", At(kWheelPlace, kWheelSize));
  Node& face = AddImage(center, "face", Filling(), "wheel/face");
  AddImage(panel, "rim", At(kWheelPlace, kWheelSize), "wheel/rim").ShineEvery(2.5f);
  AddImage(panel, "hub", At(kWheelPlace, {104, 104}), "wheel/hub");
  // The picture hangs 18 below this node, so rotating the node swings the pointer about a point
  // above the picture's middle.
  Node& tickHolder = AddGroup(panel, "pointer", At(kWheelPlace + Vec2(0, 256)));
  AddImage(tickHolder, "picture", At(0, -18, 56, 84), "wheel/pointer").SetShadow(5);

  AddLabel(panel, "title", At(kColumnX, 178, 380, 70), theme::kDisplay.Sized(50),
           Caption{"Lucky Wheel", "ভাগ্যের চাকা"});
  Plate& well = AddPlate(panel, "prize_well", At(kColumnX, 36, 350, 168), theme::kWell);
  AddImage(well, "picture", At(-108, -22, 84, 84), "coins/pile");
  Button& spin = AddButton(panel, "spin", At(kColumnX, -170, 280, 72), theme::kPrimary);
  // Overlaps the spin button, so the owner has to keep just one of the two active; this one starts
  // hidden.
  Button& watchAd = AddButton(panel, "watch_ad", At(kColumnX, -196, 280, 64), theme::kPositive).SetIcon("icons/video");
  spin.label.SetStyle(theme::kPrimary.text.Sized(30));
  spin.face.ShineEvery(2);
  InterfaceTexts::SpinWheelButtonText(spin.label, watchAd.label);

  return {
      .dialog = dialog,
      .close = dialog.AddCloseButton(),
      .glow = glow,
      .center = center,
      .face = face,
      .spinnerPieces = AddSlices(face),
      .tickHolder = tickHolder,
      .prizeTitle = AddLabel(well, "prize_title", At(0, 50, 320, 38), theme::kStrong.Sized(24).Colored(theme::kMuted)),
      .prize = LocalDigits(AddLabel(well, "prize", At(46, -22, 210, 76), theme::kDisplay)),
      .timer = Hidden(AddLabel(panel, "wheel_timer", At(kColumnX, -104, 390, 60), theme::kBody.Sized(21))),
      .spin = spin,
      .watchAd = Hidden(watchAd),
      .winParticle = panel.AddChild<Particles>("confetti", At(kWheelPlace), Confetti())};
}

}  // namespace orlimar
