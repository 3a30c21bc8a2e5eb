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
  Tween::KillAll(bar);
  // The buttons answer once the bar stands where it is seen, not on its way up.
  const Vec2 place{0, height};
  if (height != kBidBarShown || bar.AnchoredPosition() == place) {
    bar.SetChildrenTakeTouches(true);
    MoveAnchoredTo(bar, place, kSlideSeconds);
    return;
  }
  bar.SetChildrenTakeTouches(false);
  MoveAnchoredTo(bar, place, kSlideSeconds).OnComplete([&bar] { bar.SetChildrenTakeTouches(true); });
}

}  // namespace orlimar::andar_bahar
