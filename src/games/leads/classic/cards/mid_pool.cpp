/*
 * Holds the cards played in the middle of the table, in one holder per seat. Take moves a group
 * into its seat's holder, HoldAndFly then glides it to its landing places, and ShrinkLead and
 * DisableMidPool clear it away. Take has to come before HoldAndFly, because the landing places are
 * measured within the holder.
 */
#include "games/leads/classic/cards/mid_pool.hpp"

#include <algorithm>

#include "engine/ui/widgets.hpp"
#include "games/leads/classic/cards/classic_row.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::leads {
namespace {

// The holder's zoom divides by this, so the player's cards end at exactly the playedScale of
// HandPlaces.
constexpr float kPlayerPlayedScale = 0.65f;
// Makes played cards as large as at the other tables.
constexpr float kHolderZoom = HandPlaces().playedScale / kPlayerPlayedScale;
constexpr float kAiCardHoldTime = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCardVanishingWaitTime = 0.3f;

// The first card of the latest lead. A card left over belongs to that lead.
int GettingCardTakeAwayAnimStartIndex(int childCount) { return std::max(childCount / kGroupSize - 1, 0) * kGroupSize; }

}  // namespace

MidPool::MidPool(Node& parent, std::string name, const ClassicStyle& style)
    : Node(parent, std::move(name)), style(style) {
  SetBlocksTouches(false);
  for (int seat = 0; seat < style.seatCount; ++seat) {
    // Pushed in seat order, so that a seat's number is its holder's index.
    MidPoolHolderParents.push_back(
        &AddGroup(*this, "played_" + std::to_string(seat), At(style.PlacesOf(seat).playSpot)));
    MidPoolHolderParents.back()->SetScale(kHolderZoom);
  }
}

void MidPool::Take(int seat, const CardViews& group) {
  for (const auto& card : group) {
    // A glide still running would go on moving the card inside its new holder.
    card->StopGliding();
    card->SetParent(*MidPoolHolderParents.at(seat));
    card->SetScale(seat == kOwnSeat ? kPlayerPlayedScale : style.aiPlayedScale);
    card->TiltTo(0, 0).Complete();
    if (seat != kOwnSeat) AiStartPosition(*card, seat);
  }
}

void MidPool::AiStartPosition(CardVisual& card, int seat) const {
  card.SetCanvasPosition(style.PlacesOf(seat).pivot);
  card.TurnFaceUp(0);
}

// The group is taken by value because the routine outlives the call: a reference could dangle
// after the first wait.
Routine MidPool::HoldAndFly(int seat, CardViews group) {
  co_await Seconds(kAiCardHoldTime);
  PlayTableSound(TableSound::CARD_DEAL);
  LeaveCrumb(*this, seat == kOwnSeat ? style.crumbs.playerFlight : style.crumbs.aiFlight);
  const std::vector<Vec2> places = LandingPlaces(seat, static_cast<int>(group.size()));
  Tween flight;
  // The glides start together and last equally long, so waiting for the last one covers them all.
  for (int index = 0; const auto& card : group) flight = card->GlideTo(places[index++], kFlightSeconds);
  co_await flight;
}

std::vector<Vec2> MidPool::LandingPlaces(int seat, int cardCount) const {
  // Shifts the slots so that the middle one of three lies at the holder's origin. Slots at 100,
  // 130 and 160 would become -30, 0 and 30. A group of another size has its own slots but the same
  // shift.
  const Vec2 endPoint = -GetMidCardSlots(style.game, seat, kGroupSize).Positions[1];
  std::vector<Vec2> places = GetMidCardSlots(style.game, seat, cardCount).Positions;
  for (Vec2& place : places) place += endPoint;
  return places;
}

Tween MidPool::ShrinkLead() {
  Tween last;
  for (const Node* holder : MidPoolHolderParents) {
    const CardViews cards = ViewsUnder(*holder);
    // Earlier leads may still be in the holder, hidden, and are skipped. With nine cards the start
    // is (9 / 3 - 1) * 3 = 6; with ten it is also 6, so the last four shrink. Fewer than three
    // start at 0.
    for (int index = GettingCardTakeAwayAnimStartIndex(holder->ChildCount()); index < std::ssize(cards); ++index) {
      last = cards[index]->ZoomTo(0, kCardVanishingWaitTime);
    }
  }
  return last;
}

void MidPool::DisableMidPool(bool remove) {
  for (Node* holder : MidPoolHolderParents) {
    if (remove) holder->DestroyChildren();
    // Runs after a removal as well, which hides any card that the holder still lists.
    for (Node* card : holder->Children()) card->SetActive(false);
  }
}

}  // namespace orlimar::leads
