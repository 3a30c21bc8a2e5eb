/*
 * Builds the whole table as a node tree and hands back references to the parts that change during
 * play. BuildTableView adds the layers from back to front: backdrop, dealer and areas, then cards,
 * glows and messages, bettors, confetti and the bid bar. Areas and their marks are placed from the
 * same card spots, so moving a spot moves them together. Parts for a later moment, such as the
 * glows, the countdown and the skip button, are built now and hidden.
 */
#include "games/andar_bahar/view/table_view.hpp"

#include "games/andar_bahar/view/side_look.hpp"
#include "kit/cards/card_visual.hpp"
#include "kit/effects/flourishes.hpp"
#include "kit/table/dealer_figure.hpp"
#include "kit/table/table_theme.hpp"
#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr Vec2 kSideAreaSize{164, 190};
constexpr Vec2 kMainAreaSize{124, 190};
constexpr float kAreaRadius = 18;
// An area's title stands above its card, which therefore lies this far under the area's centre.
constexpr Vec2 kCardDrop{0, 18};
constexpr float kTitleY = 73;

// For the main card at (0, 27) the area's centre is (0, 45), so its 190 units reach from -50 to
// 140.
Placement AreaRound(Vec2 cardSpot, Vec2 size) { return At(cardSpot + kCardDrop, size); }

void AddArea(Node& root, std::string name, Placement where, Color color, Caption title, const TextStyle& style) {
  Plate& area = AddPlate(root, std::move(name), where,
                         {.top = color.WithAlpha(0.3f),
                          .bottom = color.WithAlpha(0.08f),
                          .radius = kAreaRadius,
                          .border = color.WithAlpha(0.8f),
                          .borderWidth = 2});
  AddLabel(area, "area_title", At(0, kTitleY, where.size.x - 16, 34), style, std::move(title));
  // Taking the drop off again puts the well exactly on the card spot, in the size that a card has
  // on the felt.
  AddPlate(area, "card_well", At(-kCardDrop, kCardSize * kCardScaleOnFelt), theme::Flat(kBlack.WithAlpha(0.22f), 8));
}

void AddAreas(Node& root) {
  AddArea(root, "area_main", AreaRound(kMainCardSpot, kMainAreaSize), theme::kGold, {"Main card", "মূল তাস"},
          theme::kStrong.Sized(18).Colored(theme::kGoldTop));
  for (Side side : kSides) {
    const SideLook& look = kSideLooks[side];
    AddArea(root, look.Named("area"), AreaRound(kSideSpots[side], kSideAreaSize), look.color, look.Title(),
            theme::kHeading);
  }
}

Node& AddGlow(Node& root, std::string name, Placement where) {
  Plate& glow = AddPlate(root, std::move(name), where, theme::Glow(theme::kGoldTop, kAreaRadius));
  Pulse(glow, 1.025f, 0.45f);
  return Hidden(glow);
}

SideMarks AddMarks(Node& root, Side side) {
  const SideLook& look = kSideLooks[side];
  // The same area as in AddAreas. The marks come after the cards in the tree, so the shade of a
  // losing side lies over its cards too.
  const Placement area = AreaRound(kSideSpots[side], kSideAreaSize);
  const PlateStyle shade = theme::Flat(theme::kPlateColor.WithAlpha(0.6f), kAreaRadius);
  return {.glow = AddGlow(root, look.Named("glow"), area),
          .losingSlot = Hidden(AddPlate(root, look.Named("lost"), area, shade))};
}

FeltView AddMarksAndMessages(Node& root) {
  Plate& notification = AddPlate(root, "notification", At(0, 169, 440, 36), theme::kPill);
  // It stays active and is merely transparent, because a message is shown by fading the opacity;
  // the countdown is switched on and off instead.
  notification.SetOpacity(0);
  Plate& countdown = Hidden(AddPlate(root, "countdown", At(0, -81, 484, 42), theme::kGoldPill));
  return {.sides = {AddMarks(root, Side::kAndar), AddMarks(root, Side::kBahar)},
          .mainGlow = AddGlow(root, "glow_main", AreaRound(kMainCardSpot, kMainAreaSize)),
          .notification = notification,
          .gameNotificationText = AddLabel(notification, "notification_text", At(0, 0, 416, 32), theme::kStrong),
          .countdown = countdown,
          .gameStartTimerText =
              AddLabel(countdown, "countdown_text", At(0, 0, 316, 38), theme::kAmount.Colored(theme::kInkOnGold))};
}

std::vector<BettorView> AddBettors(Node& root) {
  // Two layers for the whole table: with chips beside each seat, a stake on its way would pass
  // under the seats added later.
  Node& seats = AddGroup(root, "seats");
  Node& chips = AddGroup(root, "chips");
  std::vector<BettorView> bettors;
  for (int seat = 0; seat < kSeatCount; ++seat) bettors.push_back(BuildBettorView(seats, chips, seat, kDeckSpot));
  return bettors;
}

SideControls AddControls(Node& bar, Side side) {
  const SideLook& look = kSideLooks[side];
  // Minus is on the left and plus on the right for both sides, not mirrored. Andar's controls run
  // from -419 to -93 and Bahar's from 93 to 419, which leaves the middle for the skip button and
  // the hint.
  const float x = look.direction * 256;
  Button& bet = AddButton(bar, look.Named("bet"), At(x, 0, 190, 64), look.button, look.Title());
  bet.label.Place(At(0, 15, 170, 26));
  bet.label.SetStyle(look.button.text.Sized(19));
  return {.minus = AddIconButton(bar, look.Named("minus"), At(x - 133, 0, 60, 60), "icons/minus", theme::kPlain),
          .bet = bet,
          .amount = LocalDigits(AddLabel(bet.face, look.Named("amount"), At(0, -12, 170, 32),
                                         theme::kAmount.Sized(26).Colored(theme::kGoldTop))),
          .plus = AddIconButton(bar, look.Named("plus"), At(x + 133, 0, 60, 60), "icons/plus", theme::kPlain)};
}

BidBarView AddBidBar(Node& root) {
  // The holder slides and the plate keeps its place in it. The plate reaches from 8 to 92 above
  // the holder, so at kBidBarHidden its top is 58 under the window's edge.
  Node& holder = AddGroup(root, "bid_bar", At(0, kBidBarHidden).From(anchor::kBottom));
  AnswerTapsOnceStanding(holder);
  Plate& bar =
      AddPlate(holder, "bid_plate", At(0, 50, 864, 84),
               {.top = theme::kPlateColor.WithAlpha(0.8f), .radius = 22, .border = theme::kHairline, .borderWidth = 1});
  return {.bidBarPanel = holder,
          .sides = {AddControls(bar, Side::kAndar), AddControls(bar, Side::kBahar)},
          .skipButton = Hidden(AddButton(bar, "skip", At(0, 0, 136, 56), theme::kPlain, Caption{"Skip", "বাদ দিন"})),
          .hint = AddLabel(bar, "bet_hint", At(0, 0, 160, 56), theme::kCaption.Sized(19),
                           Caption{"Place\nyour bet", "আপনার\nবাজি ধরুন"})};
}

}  // namespace

TableView BuildTableView(Node& root) {
  AddThemedBackdrop(root, "Andar Bahar", "tables/andar_bahar").gameName.Place(At(0, -81, 460, 46));
  AddDealerFigure(root, kDeckSpot);
  AddAreas(root);
  // Braced initializers run in the order written, which has to be that of the fields, so moving a
  // field of TableView also changes which layer lies on top.
  return {.cards = AddGroup(root, "cards"),
          .felt = AddMarksAndMessages(root),
          .bettors = AddBettors(root),
          .winParticle = root.AddChild<Particles>("win_confetti", At(0, -100, 500, 40), Confetti()),
          .bidBar = AddBidBar(root)};
}

}  // namespace orlimar::andar_bahar
