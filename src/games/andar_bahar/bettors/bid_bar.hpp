#pragma once

#include "games/andar_bahar/view/table_view.hpp"

namespace orlimar::andar_bahar {

// The person's controls, which slide in from the bottom for each betting.
class BidBar {
 public:
  explicit BidBar(BidBarView view) : view(view) { SetLive(false); }

  void ShowBidPanel(Betting betting);
  // The buttons are dead from this moment, though the panel takes a while to leave.
  void HideBidPanel();
  void ShowAmounts(const BetSlip& slip);

  const BidBarView view;

 private:
  void SetLive(bool live);
  void SlideTo(float height);
};

}  // namespace orlimar::andar_bahar
