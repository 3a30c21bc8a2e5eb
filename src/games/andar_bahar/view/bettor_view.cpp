/*
 * Builds what one bettor has on the table: the seat, the sliding label, the two betting spots and
 * three chip pills. BuildBettorView looks the places up by seat index and spreads the nodes over
 * two layers, seats and spots in one and chips in the other. A chip takes the place where it was
 * built as its home, so it can be moved about while it shows and Clear brings it back.
 */
#include "games/andar_bahar/view/bettor_view.hpp"

#include "games/andar_bahar/view/side_look.hpp"
#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {
namespace {

struct SeatLayout {
  Vec2 seat;
  BySide<Vec2> chips;
};

// Seat, Andar chip, Bahar chip. The spots of a side seat lie 40 apart and are 34 + 2 * 2 = 38
// high, which leaves 2 units between them; a taller chip would make them overlap.
constexpr std::array<SeatLayout, kSeatCount> kLayout{{
    {{0, -166}, {{-160, -150}, {160, -150}}},
    {{-490, -115}, {{-350, -78}, {-350, -118}}},
    {{490, -115}, {{350, -78}, {350, -118}}},
    {{-490, 135}, {{-350, 108}, {-350, 68}}},
    {{490, 135}, {{350, 108}, {350, 68}}},
}};
constexpr Vec2 kOwnChipSize{160, 46};
constexpr Vec2 kChipSize{122, 34};
constexpr Vec2 kLabelSize{96, 26};
constexpr float kLabelY = -82;
constexpr float kSpotMargin = 2;

void AddSpot(Node& slot, const SideLook& look, Vec2 position, Vec2 size) {
  const PlateStyle outline{
      .top = kBlack.WithAlpha(0.2f), .radius = kRound, .border = look.color.WithAlpha(0.7f), .borderWidth = 2};
  Plate& spot = AddPlate(slot, look.Named("spot"), At(position, size + Vec2(2 * kSpotMargin)), outline);
  AddLabel(spot, "spot_name", Filling(4), theme::kCaption.Sized(size.y * 0.46f).Colored(kWhite.WithAlpha(0.5f)),
           look.Title());
}

StakeChip AddChip(Node& layer, std::string name, Vec2 position, Vec2 size, Sprite picture) {
  CoinPill& pill = AddCoinPill(layer, std::move(name), At(position, size), std::move(picture));
  pill.SetStyle(theme::Flat(theme::kPlateColor, kRound));
  LocalDigits(pill.text);
  return StakeChip(pill);
}

// It slides in through a window under the name.
Plate& AddLabelHolder(SeatView& seat) {
  // The track is raised by 55, so a label at kLabelShown lies in the middle of the window, and one
  // at kLabelHidden lies 70 below it, outside the 26 units that the clipping lets through.
  Node& window = AddGroup(seat, "label_window", At({0, kLabelY}, kLabelSize));
  window.SetClipsChildren(true);
  return Hidden(AddPlate(AddGroup(window, "label_track", At(0, -kLabelShown)), "label",
                         At({0, kLabelHidden}, kLabelSize), theme::kPill));
}

}  // namespace

void StakeChip::Show(int amount) {
  pill.SetAmount(amount);
  pill.SetActive(true);
  pill.Bump();
}

void StakeChip::Clear() {
  // A tween still moving the pill would carry it away from home again after the reset.
  Tween::KillAll(pill);
  pill.SetActive(false);
  pill.SetPosition(home);
}

BettorView BuildBettorView(Node& seatLayer, Node& chipLayer, int index, Vec2 dealerSpot) {
  // An index without a layout throws here, before a node is added.
  const SeatLayout& at = kLayout.at(index);
  const std::string number = std::to_string(index);
  const Vec2 chipSize = index == kPerson ? kOwnChipSize : kChipSize;

  SeatView& seat = AddSeat(seatLayer, "seat_" + number, at.seat);
  seat.ShowAmountLine(index == kPerson);
  if (index == kPerson) LocalDigits(seat.amountText).SetName("coins");
  Plate& label = AddLabelHolder(seat);

  Node& slot = AddGroup(seatLayer, "betting_slot_" + number);
  for (Side side : kSides) AddSpot(slot, kSideLooks[side], at.chips[side], chipSize);
  const auto addStake = [&](Side side) {
    const SideLook& look = kSideLooks[side];
    return AddChip(chipLayer, look.Named("stake_" + number), at.chips[side], chipSize, look.chip);
  };
  // The prize is built at the dealer's spot, which so becomes its home; the stakes have theirs on
  // the betting spots.
  return {.seat = seat,
          .plusSign = AddImage(seat, "plus_sign", At(0, 0, 34, 34), "icons/plus"),
          .halfCircel = label,
          .halfCircelText = AddLabel(label, "label_" + number, Filling(2), theme::kStrong.Sized(16)),
          .playersBettingSlot = slot,
          .chips = {addStake(Side::kAndar), addStake(Side::kBahar)},
          .prize = AddChip(chipLayer, "prize_" + number, dealerSpot, chipSize, "coin")};
}

}  // namespace orlimar::andar_bahar
