/*
 * Animates a new hand from the stack to an open row, in four steps that callers run as two
 * routines. RiseAndPutDown lifts the stack and lays the cards out; SlideAndFlip moves them to
 * their places and turns them up. Each step waits out its own movement before the next begins. The
 * card the player is holding is left out of the rise and the putting down, so the animation does
 * not pull it away.
 */
#include "games/leads/hand/deal_in.hpp"

#include "kit/feedback/table_sounds.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeRise = 0.5f;
constexpr float kCardGoesUpTime = 1;
// The cards travel a little smaller than they lie in the row, which the slide brings them back to.
constexpr float kDefaultCardScale = 0.85f;
constexpr float kFirstCardStartPosition = -300;
constexpr float kCardSpreadWhenFirstGiven = 50;
constexpr float kSingleCardMovingTime = 0.35f;
constexpr float kWaitTimeReleasingNextCard = 0.04f;
constexpr float kCardGoesItPlaceTime = 0.5f;
constexpr float kFlipSeconds = 0.2f;
constexpr float kCardFlipWaitTime = 0.07f;

void MoveUnlessHeld(const LeadHand& hand, const Handle<CardVisual>& view, Vec2 position, float seconds) {
  if (view != hand.heldCard) view->GlideTo(position, seconds);
}

Routine CardGoesUpAnimation(LeadHand& hand) {
  co_await Seconds(kPauseBeforeRise);
  for (const auto& view : hand.RevealedCards) {
    if (view == hand.heldCard) continue;
    view->ZoomTo(kDefaultCardScale, 0);
    view->GlideTo({0, hand.style.riseY}, kCardGoesUpTime);
  }
  co_await Seconds(kCardGoesUpTime);
}

Routine WaitForSingelCardGiven(LeadHand& hand) {
  PlayTableSound(TableSound::CARD_RECEIVING);
  // The last card is on top of the stack, so the order is reversed and that card lands leftmost.
  const CardViews topFirst(hand.RevealedCards.rbegin(), hand.RevealedCards.rend());
  const Sequence putDown = OneByOne(hand, topFirst, kWaitTimeReleasingNextCard, [&hand](int index, CardVisual& view) {
    // The first card put down goes to x -300, the second to -250, and the ninth to 100.
    const float x = kFirstCardStartPosition + kCardSpreadWhenFirstGiven * static_cast<float>(index);
    MoveUnlessHeld(hand, view, {x, hand.style.rowY}, kSingleCardMovingTime);
  });
  // OneByOne already leaves 0.04 seconds after the last card, so 0.31 more completes that card's
  // 0.35 seconds of travel.
  co_await putDown.AppendInterval(kSingleCardMovingTime - kWaitTimeReleasingNextCard);
}

Routine SingleGivenCardGoesItPlace(LeadHand& hand) {
  hand.UpdateRevealedCardPosition(false, kCardGoesItPlaceTime, false);
  co_await Seconds(kCardGoesItPlaceTime);
}

Routine FlipPlayerCard(LeadHand& hand) {
  const Sequence flips = OneByOne(hand, hand.RevealedCards, kCardFlipWaitTime,
                                  [](int, CardVisual& view) { view.TurnFaceUp(kFlipSeconds); });
  co_await flips.AppendInterval(hand.style.pauseAfterDealIn);
}

}  // namespace

Sequence OneByOne(StageObject& owner, const CardViews& views, float interval,
                  std::function<void(int, CardVisual&)> step) {
  const Sequence steps(owner);
  for (int index = 0; index < std::ssize(views); ++index) {
    // Each callback keeps its own copy of the step and of the card's handle, so `views` may go
    // once this returns. Whatever the step captures by reference must last until the sequence
    // ends.
    steps.AppendCallback(views[index]->Guard([step, index, view = views[index]] { step(index, *view); }));
    // An interval follows the last card too, which callers have to allow for when they append a
    // wait.
    steps.AppendInterval(interval);
  }
  return steps;
}

Routine RiseAndPutDown(LeadHand& hand) {
  co_await CardGoesUpAnimation(hand);
  co_await WaitForSingelCardGiven(hand);
}

Routine SlideAndFlip(LeadHand& hand) {
  co_await SingleGivenCardGoesItPlace(hand);
  co_await FlipPlayerCard(hand);
}

}  // namespace orlimar::leads
