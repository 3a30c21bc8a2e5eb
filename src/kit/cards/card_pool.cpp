/*
 * Takes a seat's cards from the deal to the hand: QueueCard builds and records a view, a reveal
 * passes it from the queue to the hand, and the layout methods spread the hand as a fan or a row.
 * The record `instantiatedCards` spans these stages, while the lists say where a view stands now.
 * Revealed cards all glide to the pivot, so a layout call has to follow before they lie apart.
 */
#include "kit/cards/card_pool.hpp"

#include "base/log.hpp"
#include "kit/cards/card_builder.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar {
namespace {

constexpr float kNewCardScale = 0.2f;
constexpr int kMostTiltSteps = 2;
constexpr float kTiltStep = 5;
constexpr float kRowMoveSeconds = 0.5f;
constexpr float kShowdownFlipDelay = 0.5f;

bool Lists(const std::vector<int>& indexes, int index) { return std::ranges::find(indexes, index) != indexes.end(); }

}  // namespace

CardVisual& CardPool::QueueCard(Card card) {
  CardVisual& view = CardBuilder::Instance()->BuildCard(card, node);
  view.SetCanvasPosition(dealOrigin);
  view.SetCardStyle(CardStyle::SIMPLE);
  view.Flip(0);
  if (!instantiatedCards.emplace(card, view).second) {
    LogError("The pool {} already holds the card {}", node.Name(), CardName(card));
    for (const auto& [held, heldView] : instantiatedCards) LogDebug("\t{} {}", SuitName(held.suit), held.value);
    LogDebug("Tried to add : {} {}", SuitName(card.suit), card.value);
  }
  CardsInQueue.emplace_back(view);
  return view;
}

void CardPool::AddCardInPool(Card card) {
  CardVisual& view = QueueCard(card);
  const int steps = GetRandom().Range(-kMostTiltSteps, kMostTiltSteps + 1);
  // The node's own turn is taken off, so the card is askew by the same few degrees at any seat: on
  // a node turned by 90, one step gives 5 - 90 = -85, which is 5 in the space of the node's
  // parent.
  view.SetRotation(kTiltStep * static_cast<float>(steps) - node.Rotation());
  view.SetScale(kNewCardScale);
  view.ZoomTo(1, revealDuration);
}

void CardPool::AddCardsInPool(const Cards& cards) {
  for (Card card : cards) AddCardInPool(card);
}

void CardPool::RevealCardsFromQueue(int count, float animDuration) {
  // With 3 cards queued, a count of 5 reveals 3 and one of -1 reveals none. Views cut off here
  // stay in `instantiatedCards`, so DestroyAllCards still finds them.
  CardsInQueue.resize(std::clamp(count, 0, static_cast<int>(CardsInQueue.size())));
  for (const auto& view : std::exchange(CardsInQueue, {})) {
    view->GlideTo(pivot, animDuration);
    view->ZoomTo(CardScaling, animDuration);
    RevealedCards.push_back(view);
  }
}

void CardPool::RevealAllCardsFromQueue(float animDuration) {
  RevealCardsFromQueue(static_cast<int>(CardsInQueue.size()), animDuration);
}

void CardPool::UpdateRevealedCardPosition(bool makeSound, float /*animDuration*/, bool /*atGameStart*/) {
  // A lone card goes to the row, because LayOutFan divides by the gaps between cards and needs at
  // least one.
  const bool fans = poolStyle == PoolStyle::ROUNDED && RevealedCards.size() > 1;
  fans ? LayOutFan() : LayOutRow();
  for (const auto& view : RevealedCards) view->ZoomTo(CardScaling, revealDuration);
  if (makeSound) PlayTableSound(TableSound::CARD_SORT);
}

void CardPool::LayOutFan() {
  const auto gaps = static_cast<float>(RevealedCards.size() - 1);
  const float radius = curveRadiusMultiplier * CardSpacing;
  // The fan opens with the size of the hand: by default 13 cards reach 9 degrees to each side, and
  // 5 cards reach 9 * 4 / 12 = 3. The max keeps a capacity of 1 from dividing by zero.
  const float halfAngle = curveAngleOffset * gaps / static_cast<float>(std::max(cardCapacity - 1, 1));
  for (std::size_t i = 0; i < RevealedCards.size(); ++i) {
    const float leftward = 1 - 2 * static_cast<float>(i) / gaps;
    // The pivot is the top of the circle, not its centre. With the defaults, the outermost of 13
    // cards lie 2500 * sin 9°, about 391, to the side and about 31 below the pivot.
    const Vec2 onArc = Direction(90 + halfAngle * leftward) * radius - Vec2(0, radius);
    RevealedCards[i]->GlideTo(pivot + onArc, updatePosMoveDuration);
    RevealedCards[i]->TiltTo(localAngleOffset * leftward, revealDuration);
  }
}

void CardPool::LayOutRow() {
  // Four cards at a spacing of 100 start at -150 from the pivot and end at 150. The size becomes a
  // float before 1 is taken off, so an empty hand does not wrap round.
  Vec2 place = pivot - Vec2(CardSpacing * (static_cast<float>(RevealedCards.size()) - 1) / 2, 0);
  for (const auto& view : RevealedCards) {
    view->GlideTo(place, kRowMoveSeconds);
    view->TiltTo(0, revealDuration);
    place.x += CardSpacing;
  }
}

void CardPool::SyncRevealedCards(const Cards& cards, bool /*anim*/, bool /*atGameStart*/) {
  for (int index = 0; index < std::ssize(cards); ++index) {
    const Handle<CardVisual> view = ViewOf(cards[index]);
    const auto place = RevealedCards.begin() + std::min<std::ptrdiff_t>(index, std::ssize(RevealedCards));
    // Searching from `place` leaves alone the cards already in order. A hand 5, 6, 7 asked for as
    // 7, 5, 6 becomes 7, 6, 5 and then 7, 5, 6.
    const auto found = std::find(place, RevealedCards.end(), view);
    if (found != RevealedCards.end()) std::iter_swap(place, found);
    view->SetSiblingIndex(index);
  }
  LayOutHand();
}

Cards CardPool::HandCards() const {
  Cards cards;
  for (const auto& view : RevealedCards) cards.push_back(view->GetCard());
  return cards;
}

void CardPool::FlipAllCards(const std::vector<int>& except, float animDuration) {
  for (int index = 0; index < std::ssize(RevealedCards); ++index) {
    if (!Lists(except, index)) FlipCard(index, animDuration);
  }
}

RoutineHandle CardPool::FlipAllCardsForTeenPattie(std::vector<int> except, float animDuration) {
  return After(kShowdownFlipDelay,
               [this, except = std::move(except), animDuration] { FlipAllCards(except, animDuration); });
}

void CardPool::UnFlipAllCards(const std::vector<int>& except) {
  for (int index = 0; index < std::ssize(RevealedCards); ++index) {
    if (!Lists(except, index)) UnFlipCard(index);
  }
}

RoutineHandle CardPool::ResetPool(Callback finishCallback, float animDuration) {
  return StartRoutine(ResetAnimations(std::move(finishCallback), animDuration));
}

Routine CardPool::ResetAnimations(Callback finishCallback, float animDuration) {
  co_await Seconds(animDuration);
  DestroyAllCards();
  if (finishCallback) finishCallback();
}

void CardPool::DestroyAllCards() {
  // The record also leads to views that have been given another parent, which the search through
  // this node's children would miss.
  for (const auto& [card, view] : std::exchange(instantiatedCards, {})) {
    if (view) view->Destroy();
  }
  // The second view of a card that was added twice is on no record.
  for (Node* child : node.Children()) {
    if (dynamic_cast<CardVisual*>(child)) child->Destroy();
  }
  CardsInQueue.clear();
  RevealedCards.clear();
  playedCards.clear();
  playedCardVisual.clear();
}

}  // namespace orlimar
