/*
 * Shows the strength of a hand as a row of coloured pieces that light one after another. The
 * constructor lays out faint slots that stay in view, each with a hidden piece inside. Show clears
 * the row, asks the rules how many pieces the strength is worth and starts a routine that lights
 * that many from the left.
 */
#include "games/poker/strength_meter.hpp"

#include "games/poker/table_layout.hpp"
#include "rules/poker/strength.hpp"
#include "services/language/caption.hpp"

namespace orlimar::poker {
namespace {

constexpr float kPieceGap = 0.2f;
constexpr float kPiecePitch = 30;
// It lies across the rail, which must not show through its title.
constexpr PlateStyle kOpaquePlate{
    .top = theme::kPlateColor, .radius = 12, .border = theme::kHairline, .borderWidth = 1};
constexpr std::array<Color, kMeterPieceCount> kPieceColors{theme::kRed, Rgb(0xff9f4a), theme::kGold, Rgb(0xb5e05a),
                                                           theme::kGreen};

}  // namespace

HandStrengthMeter::HandStrengthMeter(Node& root) : Component(root) {
  Plate& meter = AddPlate(root, "strength_meter", At(kMeterPoint, {172, 52}), kOpaquePlate);
  AddLabel(meter, "strength_title", At(0, 11, 156, 24), theme::kCaption, Caption{"Hand strength", "হাতের জোর"});
  for (int index = 0; index < kMeterPieceCount; ++index) {
    // Whole-number division makes the middle piece index 2 of five, so x runs -60, -30, 0, 30, 60.
    // An even count would sit off centre.
    const float x = kPiecePitch * static_cast<float>(index - kMeterPieceCount / 2);
    Plate& slot = AddPlate(meter, "slot", At(x, -11, 26, 12), theme::Flat(kWhite.WithAlpha(0.14f), 4));
    handStrengthPieces.push_back(&Hidden(
        AddPlate(slot, "strength_" + std::to_string(index + 1), Filling(), theme::Flat(kPieceColors[index], 4))));
  }
}

void HandStrengthMeter::Show(float strength) {
  DisableAllHandStrengthPieces();
  lighting = StartRoutine(EnableHandStrengthPieces(MeterPieces(strength)));
}

void HandStrengthMeter::DisableAllHandStrengthPieces() {
  // Stopped before the pieces are hidden, or a routine still waiting between two pieces would go
  // on lighting them.
  lighting.Stop();
  for (Plate* piece : handStrengthPieces) piece->SetActive(false);
}

// The count must not exceed the number of pieces, as the index is unchecked; zero lights none. The
// first piece has no wait before it, so three pieces light at about 0, 0.2 and 0.4 seconds.
Routine HandStrengthMeter::EnableHandStrengthPieces(int count) {
  for (int index = 0; index < count; ++index) {
    handStrengthPieces[index]->SetActive(true);
    co_await Seconds(kPieceGap);
  }
}

}  // namespace orlimar::poker
