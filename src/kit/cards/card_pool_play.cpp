// The half of CardPool that deals with choosing cards, playing them and taking them away.

#include "base/log.hpp"
#include "kit/cards/card_pool.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar {
namespace {

constexpr float kSpreadDelay = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kHeightToPlay = 40;

constexpr float kTakeAwayMoveSeconds = 0.6f;
constexpr float kTakeAwayShrinkSeconds = 0.2f;
// Must outlast the move and the shrinking, 0.6 + 0.2 = 0.8 seconds, or the cards would vanish
// before they have shrunk away.
constexpr float kTakeAwaySeconds = 0.9f;

}  // namespace

void CardPool::GetPlayedCardsFromPlayerInput(std::function<void(Cards)> playedCardsCallback, bool dragToPlay) {
  for (const auto& view : RevealedCards) {
    const Callback choose = [this, playedCardsCallback, card = view->GetCard()] {
      // The listeners come off before the callback runs. In the other order, a callback that
      // offers the hand anew would lose the listeners it had just bound.
      RemoveListenersFromCards();
      playedCardsCallback({card});
    };
    view->OnPointerClickEvent.Rebind(*this, choose);
    if (dragToPlay) LetDrag(*view, choose);
  }
}

void CardPool::LetDrag(CardVisual& view, const Callback& choose) {
  view.OnDragEvent.Rebind(*this, [&view] {
    // A layout may still be gliding the card to its place, and would pull it away from the
    // pointer.
    view.StopGliding();
    view.SetCanvasPosition(view.LastPointer().position);
  });
  // Height is measured from the pivot in the pool's space: with the pivot at 0, a card let go at
  // 41 is played, and one at 40 glides back into the hand.
  view.OnEndDragEvent.Rebind(
      *this, [this, &view, choose] { view.Position().y > pivot.y + kHeightToPlay ? choose() : LayOutHand(); });
}

void CardPool::RemoveListenersFromCards() {
  for (const auto& view : RevealedCards) view->RemoveListeners();
}

void CardPool::CreatingCardVisual(const Cards& cards) {
  for (Card card : cards) {
    const auto held = instantiatedCards.find(card);
    // A card that the pool does not hold is skipped without notice. One that it does hold stays in
    // `instantiatedCards` until it is taken away, so ViewOf still finds it on the table.
    if (held == instantiatedCards.end()) continue;
    playedCards.push_back(card);
    playedCardVisual.push_back(held->second);
    std::erase(RevealedCards, held->second);
    std::erase(CardsInQueue, held->second);
  }
}

void CardPool::BeginPlaying(const Cards& cards) {
  // Logged before CreatingCardVisual takes the cards out of the hand, so that the line shows the
  // hand they came from.
  LogDebug("The pool {} holds {} and plays {}", node.Name(), CardNames(HandCards()), CardNames(cards));
  CreatingCardVisual(cards);
  PlayTableSound(TableSound::CARD_DEAL);
}

void CardPool::PlayCards(const Cards& cards, int /*playerIndex*/) {
  BeginPlaying(cards);
  StartRoutine(SpreadPlayedCards());
}

Routine CardPool::SpreadPlayedCards() {
  co_await Seconds(kSpreadDelay);
  // Runs over all the played views, so cards from an earlier play that are still on the table keep
  // the first places. Three cards end at 0, 50 and 100 to the right of the target.
  for (int index = 0; index < std::ssize(playedCardVisual); ++index) {
    CardVisual& view = *playedCardVisual[index];
    view.TurnFaceUp(0);
    view.GlideTo(target + Vec2(kPlayedCardSpacing * static_cast<float>(index), 0), updatePosMoveDuration);
    view.ZoomTo(CardPlayedScaling, updatePosMoveDuration);
    view.SetSiblingIndex(index);
  }
  LayOutHand();
}

void CardPool::PlayCards(const Cards& cards, Callback finishCallback) {
  BeginPlaying(cards);
  for (const auto& view : playedCardVisual) {
    view->GlideTo(target, updatePosMoveDuration);
    view->ZoomTo(CardPlayedScaling, updatePosMoveDuration);
    // Cancels the turn of the seat, so that the card lies upright on the canvas whichever seat
    // played it.
    view->TiltTo(-node.CanvasRotation(), updatePosMoveDuration);
    view->TurnFaceUp(kQuickFlipSeconds);
  }
  LayOutHand();
  if (finishCallback) After(updatePosMoveDuration, std::move(finishCallback));
}

Tween CardPool::PopPlayedCard(Callback callback, float duration, float delay) {
  const Sequence pulse(*this);
  for (const auto& view : playedCardVisual) {
    // Both scales are read now, when the sequence is built, so the cards settle at the size they
    // have at this call. From scale 1, with a duration of 0.4 and a delay of 0.1, a card reaches
    // 1.2 at 0.3 seconds and is back at 1 at 0.5.
    pulse.Insert(delay, ScaleTo(*view, view->Scale() * kPopScale, duration / 2));
    pulse.Insert(delay + duration / 2, ScaleTo(*view, view->Scale(), duration / 2));
  }
  return pulse.OnComplete(std::move(callback));
}

RoutineHandle CardPool::TakeAwayPlayedCards(Vec2 canvasPosition, Callback finishCallback) {
  return StartRoutine(TakeAway(canvasPosition, std::move(finishCallback)));
}

Routine CardPool::TakeAway(Vec2 canvasPosition, Callback finishCallback) {
  for (const auto& view : playedCardVisual) {
    view->GlideOnCanvasTo(canvasPosition, kTakeAwayMoveSeconds).OnComplete([view] {
      view->ZoomTo(0, kTakeAwayShrinkSeconds);
    });
  }
  co_await Seconds(kTakeAwaySeconds);
  // The lists are emptied only after the wait, so a card played in the meantime would be destroyed
  // with the rest: start the next play from finishCallback. By then the record is free of these
  // cards, and they can be dealt again.
  for (const auto& view : std::exchange(playedCardVisual, {})) {
    if (view) view->Destroy();
  }
  for (Card card : std::exchange(playedCards, {})) instantiatedCards.erase(card);
  if (finishCallback) finishCallback();
}

}  // namespace orlimar
