/*
 * Draws the dealer's picture 56 units above the deck's spot, then a tray centred on that spot with
 * three chips on each side of a card back.
 */
#include "kit/table/dealer_figure.hpp"

namespace orlimar {

void AddDealerFigure(Node& root, Vec2 deckSpot) {
  AddImage(root, "dealer", At(deckSpot + Vec2(0, 56), {91, 100}), "dealer");
  Plate& tray = AddPlate(root, "dealer_tray", At(deckSpot, {190, 36}));
  // Chips 26 wide stand 18 apart, so neighbours on a side overlap by 8.
  for (const auto& [x, chip] : {std::pair{-74.f, "chips/red"},
                                {-56, "chips/green"},
                                {-38, "chips/blue"},
                                {38, "chips/black"},
                                {56, "chips/purple"},
                                {74, "chips/gold"}}) {
    AddImage(tray, "tray_chip", At(x, 0, 26, 26), chip);
  }
  AddImage(tray, "tray_deck", At(0, 0, 26, 37), "cards/back");
}

}  // namespace orlimar
