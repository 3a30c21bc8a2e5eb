/*
 * Lays out one seat's cards and plays groups from them. A deal fills the pool's queue, reveals it
 * and gathers the cards into a stack; later layouts spread seat 0 into a row and keep the other
 * seats stacked. The order of RevealedCards is the order on the table, so Reorder changes that and
 * the next layout shows it. A played group leaves through a routine that waits, moves it to the
 * play spot and then lays out the cards that remain.
 */
#include "games/leads/hand/lead_hand.hpp"

#include <algorithm>
#include <array>

#include "engine/ui/widgets.hpp"
#include "games/leads/hand/row_layout.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::leads {
namespace {

constexpr int kPlayerSeat = 0;
constexpr float kStackScale = 0.46f;
constexpr float kStackStep = 2.6f;
constexpr float kStackTiltStep = -2.2f;
constexpr float kPlayStagger = 0.05f;
// By seat: how far a group of four starts to the left of a group of three.
constexpr std::array<float, 4> kFourCardOffsets{-30, -16, -30, -41};

}  // namespace

LeadHand& AddLeadHand(Node& parent, const LeadGame& game, int seat, const HandPlaces& places, const HandStyle& style) {
  return AddGroup(parent, "hand_" + std::to_string(seat)).AddComponent<LeadHand>(game, seat, places, style);
}

// The game is kept by reference and has to outlive the hand, while the style is copied. `target`
// is the place of a group's first card, one spacing left of the play spot, so that the middle one
// of three lies on the spot itself.
LeadHand::LeadHand(Node& node, const LeadGame& game, int seat, const HandPlaces& places, const HandStyle& style)
    : CardPool(node), game(game), style(style), seat(seat) {
  pivot = seat == kPlayerSeat ? Vec2(0, style.rowY) : places.pivot;
  dealOrigin = pivot;
  target = places.playSpot - Vec2(kPlayedCardSpacing, 0);
  playerCardTakeAwayPosition = places.takeAway;
  CardScaling = seat == kPlayerSeat ? style.cardScale : kStackScale;
  CardPlayedScaling = places.playedScale;
}

// Routines stop first, so that a group still waiting in PutGroupDown cannot act on the new cards.
void LeadHand::Deal(const Cards& cards) {
  StopAllRoutines();
  DestroyAllCards();
  AddCardsInPool(cards);
  RevealAllCardsFromQueue(0);
  UpdateRevealedCardPosition(false, 0, true);
}

void LeadHand::AddCardInPool(Card card) { QueueCard(card).SetScale(CardScaling); }

std::vector<float> LeadHand::CardXPositions() const {
  return RowPositions(static_cast<int>(RevealedCards.size()), style.cardSpacing, style.cardDivideSpace);
}

void LeadHand::UpdateRevealedCardPosition(bool /*makeSound*/, float animDuration, bool atGameStart) {
  for (int index = 0; const auto& view : RevealedCards) view->SetSiblingIndex(index++);
  if (seat != kPlayerSeat) return LayOutStack(animDuration);
  for (int index = 0; index < std::ssize(RevealedCards); ++index) {
    PlaceCard(index, animDuration);
    // Replaces the glide that PlaceCard has just begun, while the tilt and zoom from there still
    // hold.
    if (atGameStart) RevealedCards[index]->GlideTo(pivot, animDuration);
  }
}

void LeadHand::PlaceCard(int index, float seconds) {
  const Handle<CardVisual>& view = RevealedCards.at(index);
  if (view == heldCard) return;
  const bool isRaised = std::ranges::count(raisedCards, view) > 0;
  view->GlideTo({CardXPositions()[index], isRaised ? style.raisedY : style.rowY}, seconds);
  view->TiltTo(0, seconds);
  view->ZoomTo(CardScaling, seconds);
}

// Spreads the cards evenly round the pivot. With 13 of them fromMiddle runs from -6 to 6, so x
// goes from -15.6 to 15.6 and the tilt from 13.2 to -13.2. A single card gets 0 and lies straight
// on the pivot.
void LeadHand::LayOutStack(float seconds) {
  float fromMiddle = (1 - static_cast<float>(RevealedCards.size())) / 2;
  for (const auto& view : RevealedCards) {
    view->GlideTo(pivot + Vec2(kStackStep * fromMiddle, 0), seconds);
    view->TiltTo(kStackTiltStep * fromMiddle, seconds);
    ++fromMiddle;
  }
}

// Sorts each card by its place in `cards`. One that is not listed counts as past the end and goes
// last, and the stable sort keeps such cards in the order they had.
void LeadHand::Reorder(const Cards& cards) {
  std::ranges::stable_sort(RevealedCards, {}, [&](const Handle<CardVisual>& view) {
    return std::ranges::find(cards, view->GetCard()) - cards.begin();
  });
}

void LeadHand::SyncRevealedCards(const Cards& cards, bool anim, bool atGameStart) {
  Reorder(cards);
  UpdateRevealedCardPosition(false, anim && !atGameStart ? kLayoutSeconds : 0, atGameStart);
}

// Takes cards from the front, so leads have to be played in order: asking for a last group of four
// while all 13 cards are held would take the first group and one card of the second. A shorter
// hand plays what it has.
void LeadHand::PlayGroup(int lead) {
  Cards group = HandCards();
  group.resize(std::min<std::size_t>(group.size(), game.GroupSize(lead)));
  PlayCards(group, seat);
}

void LeadHand::PlayCards(const Cards& cards, int playerIndex, int handNo) {
  PlayCards(GroupOf(game, cards, handNo), playerIndex);
}

void LeadHand::PlayCards(const Cards& cards, int playerIndex) {
  if (cards.empty()) return;
  CreatingCardVisual(cards);
  StartRoutine(PutGroupDown(playerIndex));
}

// Each card's move lasts 0.05 seconds longer than the one before, so they land from left to right,
// and waiting for the last one waits for them all. Only then does the hand close up.
Routine LeadHand::PutGroupDown(int playerIndex) {
  co_await Seconds(kPlayDelay);
  PlayTableSound(TableSound::CARD_DEAL);
  Vec2 place = target;
  if (std::ssize(playedCardVisual) > kGroupSize) place.x += kFourCardOffsets[std::clamp(playerIndex, 0, 3)];
  float seconds = updatePosMoveDuration;
  Tween lastMove;
  for (const auto& view : playedCardVisual) {
    view->TurnFaceUp(0);
    view->BringToFront();
    view->TiltTo(0, updatePosMoveDuration);
    view->ZoomTo(CardPlayedScaling, updatePosMoveDuration);
    lastMove = view->GlideTo(place, seconds);
    place.x += kPlayedCardSpacing;
    seconds += kPlayStagger;
  }
  co_await lastMove;
  LayOutHand();
}

}  // namespace orlimar::leads
