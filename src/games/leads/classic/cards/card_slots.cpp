/*
 * Works out where cards lie in fans, grouped rows, plain rows and played groups, as positions and
 * angles, without touching a node. The layouts return one slot per card, so a count of zero gives
 * an empty list. The fan takes a circle from FanOf and steps along it; the grouped and played rows
 * take their first slot from a helper and go on in fixed steps.
 */
#include "games/leads/classic/cards/card_slots.hpp"

#include <cmath>
#include <map>

#include "rules/leads/lead_util.hpp"

namespace orlimar::leads {
namespace {

constexpr float kSpread = HazariUtil::CARD_SPREAD_X;
constexpr float kGroupGap = 1.75f * kSpread;
constexpr float kHazariPlayedStep = 38.5f;

struct Fan {
  Vec2 centre{0, 0};
  double radius = 0;
  float angle = 0;  // of the middle card, seen from the centre
  float rotation = 0;
};

// The middle card lands on the circle's edge: for seat 0 at y = -2000 + 2000 = 0, for a side seat
// at x = 0. A seat without a circle has radius 0, which leaves its cards on one point. Games are
// told apart by address, so a copy of kHazari would be laid out as the other game.
Fan FanOf(const LeadGame& game, int seat, Vec2 holder) {
  if (seat == 0) return {{holder.x, -2000}, 2000, 90, 0};
  if (seat == 1) return {{200, holder.y}, 200, -180, 270};
  if (seat == 2 && &game == &kHazari) return {{holder.x, 175}, 200, -90, 0};
  if (seat == 2 || seat == 3) return {{-200, holder.y}, 200, 0, 270};
  return {};
}

// In card spreads, from the holder. The counts that a deal passes through are centred by eye.
float FirstGroupSlot(const LeadGame& game, int cardCount) {
  static const std::map<int, float> kHazariNudges{{4, 1.95f}, {7, 0.9f}, {10, 0.75f}, {13, -0.75f}};
  static const std::map<int, float> kNineCardNudges{{3, 0.45f}, {6, 0.05f}, {9, -1.35f}};
  const bool isHazari = &game == &kHazari;
  const auto& nudges = isHazari ? kHazariNudges : kNineCardNudges;
  const int cardsToTheLeft = cardCount / 2;
  const float half = !isHazari || cardCount % 2 == 1 ? 0.5f : 0;
  // A Hazari hand of 13 starts at -0.75 - 6 - 0.5 = -7.25 spreads.
  return (nudges.contains(cardCount) ? nudges.at(cardCount) : 0) - static_cast<float>(cardsToTheLeft) - half;
}

// In steps, from the seat's end point. A fourth card lengthens a side seat's row away from the middle.
float FirstPlayedSlot(const LeadGame& game, int seat, int cardCount) {
  if (&game != &kHazari || seat == 1) return 0;
  // Seat 3 finishes on the end point: four cards take slots -3 to 0. Otherwise a full group starts
  // at 0, and one card more moves the start half a step to the left.
  return seat == 3 ? static_cast<float>(1 - cardCount) : static_cast<float>(kGroupSize - cardCount) / 2;
}

}  // namespace

CardSlotUI GetCardSlots_Round(const LeadGame& game, int seat, int cardCount, Vec2 holder) {
  const Fan fan = FanOf(game, seat, holder);
  CardSlotUI slots;
  for (int index = 0; index < cardCount; ++index) {
    // Neighbours are 2 degrees apart: five cards turn by 4, 2, 0, -2 and -4. The card is tilted by
    // the same turn, which keeps it square to the radius.
    const auto turn = static_cast<float>(cardCount - 1 - 2 * index);
    const double angle = (fan.angle + turn) * HazariUtil::RADIAN_VALUE;
    slots.Add({fan.centre.x + fan.radius * std::cos(angle), fan.centre.y + fan.radius * std::sin(angle)},
              fan.rotation + turn);
  }
  return slots;
}

CardSlotUI GetCardSlots_Division(const LeadGame& game, int cardCount, Vec2 holder) {
  // A Hazari gap needs more than one group still to come, so a single leftover card joins the last
  // group: 13 cards in threes give 3, 3, 3 and 4.
  const int fewestAfterAGap = &game == &kHazari ? kGroupSize + 1 : 0;
  CardSlotUI slots;
  float x = holder.x + kSpread * FirstGroupSlot(game, cardCount);
  for (int placed = 1; placed <= cardCount; ++placed) {
    slots.Add({x, holder.y}, 0);
    x += kSpread;
    if (placed % kGroupSize == 0 && cardCount - placed >= fewestAfterAGap) x += kGroupGap;
  }
  return slots;
}

CardSlotUI GetCardSlots_Normal(int seat, int cardCount, Vec2 holder) {
  CardSlotUI slots;
  for (int index = 0; index < cardCount; ++index) {
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(cardCount - 1) / 2;
    if (seat == 0 || seat == 2) {
      slots.Add(holder + Vec2(fromMiddle * kSpread, 0), 0);
    } else if (seat == 1 || seat == 3) {
      slots.Add(holder + Vec2(0, fromMiddle * HazariUtil::CARD_SPREAD_Y), 90);
    } else {
      slots.Add({0, 0}, 0);
    }
  }
  return slots;
}

CardSlotUI GetMidCardSlots(const LeadGame& game, int seat, int cardCount) {
  const float step = &game == &kHazari ? kHazariPlayedStep : kSpread;
  CardSlotUI slots;
  for (int index = 0; index < cardCount; ++index) {
    slots.Add({step * (FirstPlayedSlot(game, seat, cardCount) + static_cast<float>(index)), 0}, 0);
  }
  return slots;
}

}  // namespace orlimar::leads
