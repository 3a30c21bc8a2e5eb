/*
 * Builds the nodes of one seat from its entry in the table layout and returns references to them.
 * The kit seat comes first, because the name and picture, the marks and the sparks attach to it,
 * while the cards, the win plate and the emotes hang from the root at canvas positions of their
 * own. The person's seat differs in its card sizes, its source of name and picture, its strength
 * meter and its silence when moods are answered.
 */
#include "games/poker/seat_view.hpp"

#include "games/poker/seat_avatars.hpp"
#include "games/poker/table_layout.hpp"
#include "services/language/caption.hpp"

namespace orlimar::poker {
namespace {

struct CardLook {
  float scale, spacing, tilt;
  float winPlateY;  // from the middle of the cards
};
constexpr CardLook kOwnCards{0.95f, 84, 5, -58};
constexpr CardLook kComputerCards{0.48f, 26, 8, -48};

PokerCardPool& AddHoleCards(Node& root, int seatNumber, const CardLook& look) {
  PokerCardPool& pool = AddPokerCardPool(root, "cards_" + std::to_string(seatNumber), look.scale);
  pool.pivot = kSeatPlaces[seatNumber].cards;
  pool.poolStyle = PoolStyle::ROUNDED;
  pool.cardCapacity = 2;
  // The fan's angle set below depends on the radius multiplier and not on this spacing. A
  // multiplier of 1 would give asin(0.5), 30 degrees, and 5 would give about 5.7; dividing by
  // Radians(1) turns radians into degrees.
  pool.CardSpacing = look.spacing;
  pool.localAngleOffset = look.tilt;
  // The angle at which two cards of the fan stand one spacing apart.
  pool.curveAngleOffset = std::asin(0.5f / pool.curveRadiusMultiplier) / Radians(1);
  pool.AddToken(kSeatPlaces[seatNumber].picture);
  return pool;
}

// Where the action badge stands, which a fold or sitting out takes away: above the picture's shoulder, clear of the
// face.
Plate& AddSeatMark(SeatView& seat, BadgeSide side, std::string name, std::string labelName, Caption text) {
  // The mark stands 70 to the badge's side of the seat's middle, at x 70 for kRight and -70 for
  // kLeft. The fold and out marks share this spot, so they would cover each other if shown
  // together.
  const float outwards = side == BadgeSide::kRight ? 1 : -1;
  Plate& mark = AddPlate(seat, std::move(name), At(outwards * 70, 32, 80, 26), theme::kRedPill);
  AddLabel(mark, std::move(labelName), At(0, 0, 70, 26), theme::kStrong.Sized(15), std::move(text));
  return Hidden(mark);
}

// With no burst and a steady rate, the sparks come as a stream instead of one puff.
ParticleStyle EdgeSparks() { return {.colors = {theme::kGoldTop}, .size = 14, .speed = 60, .burst = 0, .rate = 14}; }

}  // namespace

PokerSeatView BuildSeatView(Node& root, int seatNumber) {
  const bool isOwn = seatNumber == kOwnSeat;
  // The checked lookup stops a seat number outside the table before a node is made; AddHoleCards
  // then indexes the same array unchecked.
  const SeatPlace& place = kSeatPlaces.at(seatNumber);
  const CardLook& look = isOwn ? kOwnCards : kComputerCards;

  SeatView& seat = AddSeat(root, "seat_" + std::to_string(seatNumber), place.picture, place.badgeSide);
  LocalDigits(seat.amountText);
  // Stays empty for a computer's seat, so test it before use.
  Handle<HandStrengthMeter> meter;
  if (isOwn) {
    seat.AddComponent<PokerPlayerAvatarAndFrameVisual>(seat);
    meter = root.AddComponent<HandStrengthMeter>();
  } else {
    seat.AddComponent<PokerAiAvatarAndFrameVisual>(seat);
  }
  PokerCardPool& cards = AddHoleCards(root, seatNumber, look);
  // Measured from the middle of the cards: the player's, at (45, -196), put the plate at (45,
  // -254).
  Plate& winPlate =
      Hidden(AddPlate(root, "win_details", At(place.cards + Vec2(0, look.winPlateY), {140, 30}), theme::kGoldPill));
  auto& sparks = Hidden(seat.AddChild<Particles>("edge_sparks", At(0, 0, 96, 96), EdgeSparks()));
  // A win's sparks fly behind the name and the stack, which they would hide.
  seat.plate.BringToFront();

  // The initialisers run in the order written, which has to follow the order of the fields in
  // PokerSeatView.
  return {.seat = seat,
          .marks = seat.AddComponent<AvatarLoader>(seat),
          .cards = cards,
          .emotes = AddGroup(root, "emote", At(place.emote)).AddComponent<SeatEmotes>(!isOwn),
          .foldUI = AddSeatMark(seat, place.badgeSide, "fold_mark", "folded", {"Folded", "ফোল্ড"}),
          .outUI = AddSeatMark(seat, place.badgeSide, "out_mark", "sitting_out", {"Out", "আউট"}),
          .winPlate = winPlate,
          .winDetails = AddLabel(winPlate, "winning_hand", At(0, 0, 126, 30),
                                 theme::kAmount.Sized(17).Colored(theme::kInkOnGold)),
          .edgeParticle = sparks,
          .meter = meter};
}

}  // namespace orlimar::poker
