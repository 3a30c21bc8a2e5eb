/*
 * Slides the person's betting controls in and out and switches their buttons on and off. The hint
 * belongs to the first betting and the skip button to the final one, so a first bet cannot be
 * skipped by button.
 */
#include "games/andar_bahar/bettors/bid_bar.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void BidBar::ShowBidPanel(Betting betting) {
  view.hint.SetActive(betting == Betting::kFirst);
  view.skipButton.SetActive(betting == Betting::kFinal);
  SetLive(true);
  SlideTo(kBidBarShown);
}

void BidBar::HideBidPanel() {
  view.skipButton.SetActive(false);
  SetLive(false);
  SlideTo(kBidBarHidden);
}

void BidBar::ShowAmounts(const BetSlip& slip) {
  for (Side side : kSides) view.sides[side].amount.SetText(std::to_string(slip.Amount(side)));
}

void BidBar::SetLive(bool live) {
  view.skipButton.SetInteractable(live);
  for (Side side : kSides) {
    const SideControls& controls = view.sides[side];
    for (Button* button : {&controls.minus, &controls.bet, &controls.plus}) button->SetInteractable(live);
  }
}

void BidBar::SlideTo(float height) {
  Node& bar = view.bidBarPanel;
  // A slide still under way is stopped first; otherwise two tweens would pull the panel to
  // different heights when it is hidden soon after being shown.
  Tween::KillAll(bar);
  MoveAnchoredTo(bar, {0, height}, kSlideSeconds);
}

}  // namespace orlimar::andar_bahar
