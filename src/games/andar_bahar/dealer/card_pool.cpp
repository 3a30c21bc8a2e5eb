/*
 * Shows the deal card by card, in an order that is already decided. The main card is thrown first,
 * then a short run before the final betting, and the rest up to the matching card after it. Each
 * step ends by calling back, which is how the game moves on, so the callbacks must be set. The
 * side that receives the next card is remembered in a static flag that outlives the round and the
 * table.
 */
#include "games/andar_bahar/dealer/card_pool.hpp"

#include "base/log.hpp"
#include "games/andar_bahar/view/table_view.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr float kBeforeMainCard = 0.5f;
constexpr float kBetweenCards = 0.2f;
constexpr float kTurnUpSeconds = 0.35f;
constexpr float kSpinDegrees = 180;
// The pause after a run of cards, in lengths of a card's move.
constexpr float kRestAfterFirstTwo = 2.5f;
constexpr float kRestAfterMatch = 2;

}  // namespace

AndarBaharCardPool::AndarBaharCardPool(Node& node) : CardPool(node) {
  dealOrigin = kDeckSpot;
  target = kMainCardSpot;
  CardScaling = kCardScaleInDeck;
  CardPlayedScaling = kCardScaleOnFelt;
}

void AndarBaharCardPool::AddCardInPool(Card card) {
  // Hidden until dealt: the pile's shadow would give away how long the deal is, and so its winner.
  Hidden(QueueCard(card)).ZoomTo(CardScaling, revealDuration);
}

void AndarBaharCardPool::PlayInitialCard(Callback callBack) {
  // The first side is read before any card of this round is dealt, because dealing changes it. It
  // is therefore still the side for which the game arranged the cards.
  deal = {.cards = playedCards, .firstSide = NextSide()};
  StartRoutine(TurnUpMainCard(std::move(callBack)));
}

void AndarBaharCardPool::PlayAndarBaharFirstTwoCards(Callback callback, Callback winCheck) {
  // Index 0 is the main card, so dealing starts at 1. If the match is at index 1, only that card
  // is dealt and winCheck follows; if it is at index 9, the run stops at kCardsBeforeFinalBetting
  // and callback follows.
  const int last = std::min(deal.LastIndex(), kCardsBeforeFinalBetting);
  StartRoutine(DealCards(1, last, kRestAfterFirstTwo, std::move(deal.EndsEarly() ? winCheck : callback)));
}

void AndarBaharCardPool::PlayAndarBaharAllCards(Callback callBack) {
  StartRoutine(DealCards(kCardsBeforeFinalBetting + 1, deal.LastIndex(), kRestAfterMatch, std::move(callBack)));
}

Routine AndarBaharCardPool::TurnUpMainCard(Callback done) {
  co_await Seconds(kBeforeMainCard);
  LogDebug("Main Card");
  co_await Throw(playedCardVisual.front(), target);
  done();
}

Routine AndarBaharCardPool::DealCards(int first, int last, float movesOfRest, Callback done) {
  dealing.Raise();
  for (int index = first; index <= last; ++index) {
    // Waiting a full move and 0.2 seconds more lets the previous card land before the next one
    // leaves.
    co_await Seconds(updatePosMoveDuration + kBetweenCards);
    const Side side = deal.SideOf(index);
    // Written for each card, so after the last one it names the side that opens the next round: if
    // the match falls on Bahar, Andar is next.
    giveCardInAndar = side != Side::kAndar;
    LogDebug("From {}", side == Side::kAndar ? "Andar" : "bahar");
    StartRoutine(Throw(playedCardVisual.at(index), kSideSpots[side]));
  }
  // Throws are not awaited, so this rest has to outlast the last card's own move; a factor of 2
  // leaves one further move's length to look at it.
  co_await Seconds(movesOfRest * updatePosMoveDuration);
  done();
}

Routine AndarBaharCardPool::Throw(Handle<CardVisual> card, Vec2 spot) {
  PlayTableSound(TableSound::CARD_DEAL);
  card->SetActive(true);
  card->ZoomTo(CardPlayedScaling, updatePosMoveDuration);
  const Tween spin = card->TiltTo(kSpinDegrees, updatePosMoveDuration);
  // Zoom, tilt and glide start together and last equally long; waiting for the glide alone is
  // enough.
  co_await card->GlideTo(spot, updatePosMoveDuration);
  // The tilt is stopped before the rotation is cleared, so that it cannot turn the card again and
  // leave it askew.
  spin.Kill();
  card->SetRotation(0);
  card->TurnFaceUp(kTurnUpSeconds);
}

}  // namespace orlimar::andar_bahar
