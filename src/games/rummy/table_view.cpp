/*
 * Lays out the rummy table and returns references to its parts for the game code to drive.
 * BuildTableView adds the backdrop, pot, menu, piles, seats, hands, combo list and token in that
 * order, and later nodes lie over earlier ones, so moving a call can change what covers what. The
 * positions are fixed offsets from the middle of the root, except for the coin pill, which hangs
 * from the top left corner.
 */
#include "games/rummy/table_view.hpp"

#include "kit/cards/card_visual.hpp"
#include "kit/table/table_theme.hpp"
#include "services/language/caption.hpp"

namespace orlimar::rummy {
namespace {

// The person first, then round the table by the left. A table of three has the two at the top.
constexpr std::array<Vec2, kSeatCount> kSeats{{{-480, -78}, {-520, 105}, {-300, 235}, {300, 235}, {520, 105}}};
// Indexed like kSeats. Apart from the person's, each hand lies inward of its picture: seat 1 has
// its picture at x -520 and its cards at -398. Seats 1 and 4 mirror each other, as do 2 and 3, so
// move them in pairs.
constexpr std::array<Vec2, kSeatCount> kHands{{{0, -264}, {-398, 80}, {-185, 195}, {185, 195}, {398, 80}}};
constexpr Vec2 kClosedPile{-62, 45};
constexpr Vec2 kOpenPile{92, 45};
constexpr float kButtonsY = -134;
constexpr float kGlowSeconds = 0.6f;
constexpr PlateStyle kPileSlot{
    .top = kBlack.WithAlpha(0.18f), .radius = 12, .border = kWhite.WithAlpha(0.22f), .borderWidth = 2};

Node& AddPileGlow(Node& root) {
  Node& glow = AddGroup(root, "pile_glow");
  for (Vec2 pile : {kClosedPile, kOpenPile}) {
    AddPlate(glow, "glow", At(pile, kCardSize + Vec2(16)), theme::Glow(theme::kGoldTop, 15, 24));
  }
  // The fade runs on the group, so both glows pulse together. It never ends; showing or hiding the
  // group is what turns the glow on and off for the player.
  FadeTo(glow, 0.45f, kGlowSeconds).Ease(ease::InOutSine).Loops(kForever, LoopMode::kYoyo);
  return Hidden(glow);
}

Label& AddScore(Node& root) {
  Plate& plate = AddPlate(root, "score_plate", At(440, kButtonsY, 150, 50));
  AddLabel(plate, "score_heading", At(-30, 0, 66, 34), theme::kCaption.Sized(19), Caption{"Score", "স্কোর"});
  return LocalDigits(AddLabel(plate, "score", At(36, 0, 58, 40), theme::kAmount.Sized(28), "-"));
}

MenuView AddMenu(Node& root) {
  // The written return type matters: with a deduced one the lambda would return a Button by value
  // instead of the node in the tree. Buttons 142 wide, set 156 apart, leave gaps of 14.
  const auto add = [&root](const char* name, float x, const ButtonStyle& style, Caption caption) -> Button& {
    return AddButton(root, name, At(x, kButtonsY, 142, 50), style, std::move(caption));
  };
  return {.DropButton = add("drop", -234, theme::kDanger, {"Drop", "ড্রপ"}),
          .GroupButton = add("group", -78, theme::kSecondary, {"Group", "গ্রুপ"}),
          .DiscardButton = add("discard", 78, theme::kPrimary, {"Discard", "ফেলুন"}),
          .ShowButton = add("show", 234, theme::kPositive, {"Show", "শো"}),
          .ScoreText = AddScore(root),
          .chipText = AddCoinPill(root, "coins", At(162, -45).From(anchor::kTopLeft)),
          .cardGlow = AddPileGlow(root)};
}

std::array<SeatPlace, kSeatCount> AddSeats(Node& root) {
  std::array<SeatPlace, kSeatCount> places;
  // The seats are added in a pass of their own before any hand, so that no picture or name plate
  // lies over a neighbour's cards.
  for (int seat = 0; seat < kSeatCount; ++seat) {
    places[seat].seat = &Hidden(AddSeat(root, "seat_" + std::to_string(seat), kSeats[seat]));
    places[seat].seat->ShowAmountLine(false);
    places[seat].marks = &places[seat].seat->AddComponent<AvatarLoader>(*places[seat].seat);
  }
  // The person's last, so that a dragged card passes over everything.
  for (int seat = kSeatCount - 1; seat >= 0; --seat) {
    places[seat].hand = &AddGroup(root, "hand_" + std::to_string(seat), At(kHands[seat]));
  }
  return places;
}

}  // namespace

TableView BuildTableView(Node& root) {
  Label& gameName = AddThemedBackdrop(root, "Indian Rummy").gameName;
  gameName.Place(At(0, -73, 520, 54));
  gameName.SetStyle(gameName.Style().Sized(40));

  CoinPill& pot = AddCoinPill(root, "pot", At(0, 165, 124, 40), "chips/stack");
  // Comes before the piles, so that the glow lies behind their cards.
  const MenuView menu = AddMenu(root);
  Node& closedPile = AddGroup(root, "closed_pile", At(kClosedPile));
  Node& openPile = AddGroup(root, "open_pile", At(kOpenPile));
  // The slot is the pile's first child, so cards added later cover it and it shows through only
  // when the pile is empty.
  AddPlate(openPile, "open_slot", At({0, 0}, kCardSize + Vec2(6)), kPileSlot);
  LocalDigits(pot.text);
  LocalDigits(menu.chipText.text);
  return {.places = AddSeats(root),
          .closedPile = closedPile,
          .openPile = openPile,
          .pot = pot,
          .menu = menu,
          .comboList = root.AddChild<ComboList>("combo_list", At(0, -335)),
          .moveChip = Hidden(AddImage(root, "move_chip", At(0, 0, 48, 48), "chips/gold"))};
}

Node& AddHiddenHand(Node& hand) {
  Node& fan = AddGroup(hand, "hidden_hand");
  for (float step : {-2, -1, 0, 1, 2}) {
    // The backs form a shallow arch. At step 2 the card lies 16 to the right and 4 * 0.6 = 2.4
    // lower, turned by -14; step -2 mirrors it, and step 0 stands upright in the middle.
    AddImage(fan, "back", At({step * 8, -step * step * 0.6f}, kCardSize * 0.45f), "cards/back")
        .SetShadow(3)
        .SetRotation(step * -7);
  }
  return fan;
}

}  // namespace orlimar::rummy
