/*
 * Builds the whole table under one root and returns references to its parts; the nodes themselves
 * belong to the tree. The backdrop and the dealer come first, then the pot with its chip pool, the
 * seats, the controls and the panels. The pool must exist before the seats, since each seat's chip
 * animator keeps a reference to it. Places that belong together are derived from one constant, so
 * that moving a seat or the deck takes its companions along.
 */
#include "games/teen_patti/view/table_view.hpp"

#include "kit/chat/emoji_visual.hpp"
#include "kit/table/dealer_figure.hpp"
#include "kit/table/table_theme.hpp"
#include "services/language/caption.hpp"

namespace orlimar::teen_patti {
namespace {

struct PlaceLayout {
  Vec2 seat;
  BadgeSide badgeSide;
  Vec2 restingCards;
  Vec2 shownCards;
  Vec2 message;
  Vec2 emote;
};

// Indexed by seat. Seats 1 and 4, and 2 and 3, mirror each other in x, so change them in pairs.
// The first row has the same place for resting and shown cards.
constexpr std::array<PlaceLayout, kSeatCount> kLayout{{
    {{-180, -150}, BadgeSide::kRight, {14, -160}, {14, -160}, {-355, -180}, {-180, -95}},
    {{-505, -30}, BadgeSide::kLeft, {-362, -30}, {-342, -35}, {-505, 68}, {-505, 25}},
    {{-360, 215}, BadgeSide::kLeft, {-255, 115}, {-225, 88}, {-526, 160}, {-282, 240}},
    {{360, 215}, BadgeSide::kRight, {255, 115}, {225, 88}, {526, 160}, {282, 240}},
    {{505, -30}, BadgeSide::kRight, {362, -30}, {342, -35}, {505, 68}, {505, 25}},
}};
// From the seat's centre: the seat at (-505, -30) has its pill at (-505, -116).
constexpr Vec2 kBadgeOffset{0, -86};
constexpr Vec2 kDeckPlace{0, 214};
constexpr PlateStyle kBubble{.top = kWhite, .bottom = Rgb(0xe6e9f7), .radius = 14, .shadow = 8};
// A bet's pill lies on the rim, whose studs would show through a see-through one beside its number.
constexpr PlateStyle kBetPill{
    .top = theme::kPlateColor, .radius = kRound, .border = theme::kHairline, .borderWidth = 1};

// The text keeps 10 clear at each side and 2 above and below: a plate of 204 by 64 leaves it 184
// by 60. The plate starts hidden.
Notice AddNotice(Node& parent, const std::string& name, Placement where, const PlateStyle& look,
                 const TextStyle& style) {
  Plate& plate = Hidden(AddPlate(parent, name, where, look));
  return {plate, AddLabel(plate, name + "_text", At({0, 0}, where.size - Vec2(20, 4)), style)};
}

TeenPattieCardAnimate& AddChipAnimator(Node& root, Vec2 position, BidCoinManager& chips) {
  return root.AddChild("chip_animator", At(position)).AddComponent<TeenPattieCardAnimate>(chips);
}

// Only the seat itself goes under the seats group; cards, pill, message and chat are children of
// the root. The members are initialised in the order written, so this is also the order in which
// the nodes are added.
Place AddPlace(Node& root, Node& seats, int index, BidCoinManager& chips) {
  const PlaceLayout& at = kLayout.at(index);
  const std::string number = std::to_string(index);
  const bool isPerson = index == kPerson;
  SeatView& seat = AddSeat(seats, "seat_" + number, at.seat, at.badgeSide);
  // The pill and the chip animator share this place, so that a stake flies out of the pill that
  // names it.
  const Placement badge = At(at.seat + kBadgeOffset, {126, 32});
  const Place place{
      .loader = seat.AddComponent<TeenPattieAvatarLoader>(seat),
      .avatarUi = seat.AddComponent<TeenPattieAvatarUI>(seat),
      .cards = AddCardPool(root, index, at.restingCards, at.shownCards),
      .bidHolder = AddCoinPill(root, isPerson ? "stack" : "stake_" + number, badge, "chips/red"),
      .bidHolderAnimate = AddChipAnimator(root, badge.position, chips),
      .message = AddNotice(root, "message_" + number, At(at.message, {204, 64}), kBubble,
                           theme::kStrong.Sized(16).Colored(theme::kBlackSuit).With(&TextStyle::wrap, true)),
      .chat = AddChatVisual(root, at.emote)};
  // The same point as the dealer figure, so cards are dealt from there.
  place.cards.dealOrigin = kDeckPlace;
  place.bidHolder.SetStyle(kBetPill);
  LocalDigits(place.bidHolder.text);
  if (isPerson) {
    SetCaption(seat.nameText, {"You", "আপনি"});
    seat.AddComponent<TeenPattiePlayerVisual>(place.avatarUi);
  } else {
    seat.AddComponent<TeenPattieAvatarVisual>(place.avatarUi);
  }
  return place;
}

std::vector<Place> AddPlaces(Node& root, BidCoinManager& chips) {
  Node& seats = AddGroup(root, "seats");
  std::vector<Place> places;
  std::vector<ChatVisual*> computerChats;
  for (int index = 0; index < kSeatCount; ++index) {
    places.push_back(AddPlace(root, seats, index, chips));
    // Takes the address of the ChatVisual that the reference names, not of the Place, so it stays
    // valid when the vector grows and moves its places.
    if (index != kPerson) computerChats.push_back(&places.back().chat);
  }
  // Waits for the loop to end, because it needs the chats of all seats.
  root.AddComponent<EmojiVisual>(places[kPerson].chat, computerChats);
  return places;
}

}  // namespace

TableView BuildTableView(Node& root) {
  AddThemedBackdrop(root, "Teen Patti", "tables/teen_patti").gameName.Place(At(0, -38, 440, 70));
  AddDealerFigure(root, kDeckPlace);
  CoinPill& pot = AddCoinPill(root, "pot", At(0, 116, 176, 44));
  LocalDigits(pot.text);
  auto& chips = AddGroup(root, "coin_holder", At(0, 34, 190, 64)).AddComponent<BidCoinManager>();
  std::vector<Place> places = AddPlaces(root, chips);
  // The pool was added before the seats, so without this chips in flight would pass beneath cards
  // and pills. What is added from here on lies above the chips again.
  chips.node.BringToFront();
  // Built at its hidden place, 60 below the window's bottom.
  Node& bidHolder =
      AddPlate(root, "bid_holder", At(kControlsHidden, {780, 80}).From(anchor::kBottom),
               {.top = theme::kPlateColor.WithAlpha(0.7f), .radius = 22, .border = theme::kHairline, .borderWidth = 1});
  AnswerTapsOnceStanding(bidHolder);
  // Made ahead of the result, because confirmLimits puts its rows into this panel's ContentHolder.
  auto& confirmation = AddGroup(root, "confirmation").AddComponent<TeenPattieConfirmationPanel>();
  // The See button and the strength meter are placed from the person's cards: with the cards at
  // (14, -160), they stand at (14, -182) and (222, -164).
  const Vec2 hand = kLayout[kPerson].restingCards;
  // The two winner animators can share one place, as StartMoving lets chips start from where they
  // lie in the pot. The members are initialised in this order, which must follow the order of
  // TableView's fields.
  return {
      .pot = pot,
      .places = std::move(places),
      .WinnerBidHolderAnimate = AddChipAnimator(root, {0, 0}, chips),
      .WinnerBidHolderAnimateSecond = AddChipAnimator(root, {0, 0}, chips),
      .DealerTitle = AddNotice(root, "dealer_title", At(0, 170, 440, 36), theme::kPill, theme::kStrong.Sized(19)),
      .seeCards = Hidden(
          AddButton(root, "see_cards", At(hand + Vec2(0, -22), {140, 48}), theme::kPositive, Caption{"See", "দেখুন"})
              .SetIcon("icons/eye")),
      .strengthMeter = root.AddChild<StrengthMeter>("strength_meter", At(hand + Vec2(208, -4), StrengthMeter::kSize)),
      .TurnIndicator = Hidden(AddImage(root, "turn_indicator", At(-270, -130, 44, 44), "icons/forward")),
      .bidHolder = bidHolder,
      .bidPanel = AddGroup(bidHolder, "BidUI").AddComponent<TeenPattieBidSystem>(),
      .winParticle = root.AddChild<Particles>("win_confetti", At(0, -60, 500, 40), Confetti()),
      .SideShowPanel = BuildSideShowPanel(root),
      .InfoPanel = BuildInfoPanel(root),
      .RewardPanel = BuildRewardPanel(root),
      .confirmation = confirmation,
      .confirmLimits = AddLimits(confirmation.ContentHolder)};
}

}  // namespace orlimar::teen_patti
