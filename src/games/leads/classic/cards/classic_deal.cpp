/*
 * Plays the player's deal as four stages, each awaited before the next starts, with crumbs between
 * them. The stages pass nothing on but the cards' own positions, and they read the slots that
 * BeginDeal has worked out, so the row must have been prepared for this hand.
 */
#include "games/leads/classic/cards/classic_deal.hpp"

#include "engine/tween/tweens.hpp"
#include "games/leads/hand/deal_in.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeRise = 0.5f;
constexpr float kRiseY = 160;
constexpr float kCardGoesUpTime = 0.3f;
constexpr float kFirstCardStartPosition = 300;
constexpr float kCardSpreadPositionWhenFirstGiven = -50;
constexpr float kWaitTimeReleasingNextCard = 0.05f;
constexpr float kSingleCardMovingTime = 0.35f;
constexpr float kShakeStrength = 2;
constexpr float kShakeSeconds = 0.04f;
constexpr float kCardGoesItPlaceTime = 0.3f;
constexpr float kFlipSeconds = 0.2f;
constexpr float kCardFlipWaitTime = 0.07f;

Routine Rise(ClassicRow& row) {
  for (const auto& card : row.Views()) {
    card->SetPosition({row.style.stackX, 0});
    card->SetScale(row.style.defaultCardScale);
    card->GlideTo({row.style.stackX, kRiseY}, kCardGoesUpTime);
  }
  // All the glides start together, so one wait of the same length covers them.
  co_await Seconds(kCardGoesUpTime);
}

Tween PutDown(ClassicRow& row) {
  PlayTableSound(TableSound::CARD_RECEIVING);
  const CardViews views = row.Views();
  const auto give = [&row](int sent, CardVisual& card) {
    if (row.style.shakesDealtCards) ShakePosition(card, kShakeStrength, kShakeSeconds);
    // The last card of the hand goes first, to x 300; the next goes to 250 and the tenth to 300 -
    // 50 * 9 = -150. The height is already that of the slot, which leaves Spread a sideways move.
    const float x = kFirstCardStartPosition + kCardSpreadPositionWhenFirstGiven * static_cast<float>(sent);
    card.GlideTo({x, row.Slots().Positions.at(card.SiblingIndex()).y}, kSingleCardMovingTime);
  };
  return OneByOne(row, {views.rbegin(), views.rend()}, kWaitTimeReleasingNextCard, give)
      .AppendInterval(kSingleCardMovingTime - kWaitTimeReleasingNextCard);
}

Routine Spread(ClassicRow& row) {
  for (const auto& card : row.Views()) row.MoveToSlot(*card, kCardGoesItPlaceTime);
  co_await Seconds(kCardGoesItPlaceTime);
}

Tween TurnOver(ClassicRow& row) {
  return OneByOne(row, row.Views(), kCardFlipWaitTime, [](int, CardVisual& card) { card.TurnFaceUp(kFlipSeconds); });
}

}  // namespace

Routine DealToPlayer(ClassicRow& row) {
  const ClassicCrumbs& crumbs = row.style.crumbs;
  LeaveCrumb(row, crumbs.dealStart);
  // Each style names just one of pauseStart and riseStart: Hazari reports the rise before the
  // pause, Nine Card after it.
  LeaveCrumb(row, crumbs.pauseStart);
  co_await Seconds(kPauseBeforeRise);
  LeaveCrumb(row, crumbs.riseStart);
  co_await Rise(row);
  LeaveCrumb(row, crumbs.riseEnd);
  LeaveCrumb(row, crumbs.singleStart);
  co_await PutDown(row);
  LeaveCrumb(row, crumbs.singleEnd);
  LeaveCrumb(row, crumbs.spreadStart);
  co_await Spread(row);
  LeaveCrumb(row, crumbs.spreadEnd);
  LeaveCrumb(row, crumbs.flipStart);
  co_await TurnOver(row);
  LeaveCrumb(row, crumbs.flipEnd);
}

}  // namespace orlimar::leads
