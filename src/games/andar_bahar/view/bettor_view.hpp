#pragma once

#include "kit/seats/seat_view.hpp"
#include "kit/table/coin_pill.hpp"
#include "rules/andar_bahar/betting.hpp"

namespace orlimar::andar_bahar {

// The heights between which a seat's label slides.
inline constexpr float kLabelShown = -55;
inline constexpr float kLabelHidden = -125;

// An amount on the felt, with the spot that it goes back to. It shows only while it holds something.
class StakeChip {
 public:
  explicit StakeChip(CoinPill& pill) : pill(pill), home(pill.Position()) { Clear(); }

  void Show(int amount);
  void Clear();
  bool IsEmpty() const { return !pill.IsActive(); }

  CoinPill& pill;
  const Vec2 home;
};

// A seat with all that belongs to it. The seat and the chips share one space, the table's.
struct BettorView {
  SeatView& seat;
  Image& plusSign;
  Plate& halfCircel;
  Label& halfCircelText;
  Node& playersBettingSlot;
  BySide<StakeChip> chips;
  // At home with the dealer.
  StakeChip prize;
};

// Its chips go under `chipLayer`, so that they pass over the other seats.
BettorView BuildBettorView(Node& seatLayer, Node& chipLayer, int index, Vec2 dealerSpot);

}  // namespace orlimar::andar_bahar
