/*
 * Plays a seat's timed effects: cards arriving, the turn ring, the action badges and the win
 * display. Some routines wait out animations that the card pool runs, so their delays have to
 * match its durations. The folded and out states share one dimming of the seat, and the last call
 * decides it. ResetForNewHand clears the traces of the hand before.
 */
#include "games/poker/poker_player_visual.hpp"

#include "base/log.hpp"
#include "games/poker/hand_names.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::poker {
namespace {

constexpr float kFlipSeconds = 0.25f;
constexpr float kShowdownScale = 0.6f;
constexpr float kShowdownSpacing = 20;
constexpr float kTokenDelay = 1.5f;
constexpr float kStackDelay = 1;
constexpr float kTurnScale = 1.2f;
constexpr float kHighlightSeconds = 0.5f;
constexpr float kWinnerDelay = 3.5f;
constexpr float kWinnerShown = 9;

}  // namespace

void PokerPlayerVisual::ResetForNewHand() {
  view.cards.ResetPokerCardPool();
  view.marks.ShowDealer(false);
  if (view.meter) view.meter->DisableAllHandStrengthPieces();
  ResetStatus();
  ShowFolded(false);
  ShowWinEffect(false);
  particleAlreadyShown = false;
}

Routine PokerPlayerVisual::SendCardsToPlayer(int index) {
  view.cards.RevealCardFromQueue(index);
  co_await Seconds(view.cards.revealDuration);
  view.cards.LayOutHand();
  if (isOwn) view.cards.FlipAllCards({}, kFlipSeconds);
}

void PokerPlayerVisual::ShowCards() {
  if (!isOwn) view.cards.ShowdownCards(kShowdownScale, kShowdownSpacing);
}

Routine PokerPlayerVisual::AddChipsToPlayerDelay(int chips) {
  co_await Seconds(kTokenDelay);
  view.cards.GiveCoinsToPlayer(chips);
  // Equal to the token's flight time in the card pool, so the plate changes as the token lands,
  // 1.5 + 1 = 2.5 s after the start. If one of the two changes, so must the other.
  co_await Seconds(kStackDelay);
  view.seat.BumpAmount(std::to_string(chips));
}

void PokerPlayerVisual::StartTurn(float seconds) {
  ResetStatus();
  view.marks.SetIndicator(true);
  AvatarHighlight(kTurnScale);
  TurnRing& ring = view.seat.ring;
  // Runs from 0 to 1 at an even pace, so the fill is the share of time used: 5 of 20 seconds gives
  // 0.25.
  timer = TweenValue(ring, 0, 1, seconds, [&ring](float spent) {
            ring.SetFill(spent);
            ring.SetTint(Lerp(ring.startColor, ring.endColor, spent));
          }).Ease(ease::Linear);
}

void PokerPlayerVisual::EndTurn() {
  // Killed first, or the tween would go on filling the ring that is emptied next.
  timer.Kill();
  view.seat.ring.SetFill(0);
  view.marks.SetIndicator(false);
  AvatarHighlight(1);
}

void PokerPlayerVisual::AvatarHighlight(float scale) { view.marks.ScalePicture(scale, kHighlightSeconds); }

void PokerPlayerVisual::ShowAction(PlayerActions action) {
  Badge& turnDetails = view.seat.badge;
  switch (action) {
    case PlayerActions::CHECK:
      return turnDetails.Show(Caption{"Check", "চেক"}, theme::kBluePill);
    case PlayerActions::CALL:
      return turnDetails.Show(Caption{"Call", "কল"}, theme::kGreenPill);
    case PlayerActions::RAISE:
      return turnDetails.Show(Caption{"Raise", "রেইজ"}, theme::kGoldPill);
    case PlayerActions::ALLIN:
      return turnDetails.Show(Caption{"All In", "অল ইন"}, theme::kRedPill);
    case PlayerActions::FOLD:
      ShowFolded(true);
      DisablePlayerCards();
      // A fold has no badge of its own: the folded mark stands for it, and falling through hides
      // the badge of an earlier action.
      [[fallthrough]];
    case PlayerActions::NONE:
      return ResetStatus();
  }
}

void PokerPlayerVisual::ShowFolded(bool folded) {
  view.foldUI.SetActive(folded);
  view.seat.SetDimmed(folded);
}

void PokerPlayerVisual::ShowOut(bool out) {
  view.outUI.SetActive(out);
  view.seat.SetDimmed(out);
}

// The hand is taken by value because the routine is still waiting after its caller has gone on.
// The glow starts 3.5 s after the call and ends 9 s later, at 12.5 s.
Routine PokerPlayerVisual::ShowWinner(HandRank hand, bool wasShown) {
  co_await Seconds(kWinnerDelay);
  LogDebug("PokerBug - 1");
  ShowWinEffect(true);
  LogDebug("PokerBug - 2");
  // This routine may run more than once in a hand, as when a seat wins several pots; the sparkles
  // play the first time only.
  if (!std::exchange(particleAlreadyShown, true)) view.seat.sparkles.Play();
  LogDebug("PokerBug - 3");
  if (wasShown) DisablePlayerCards(hand.winningPlayerCardIndex);
  LogDebug("PokerBug - 4");
  SetCaption(view.winDetails, HandCaption(hand.RankName));
  PlayTableSound(TableSound::MATCH_WIN);
  co_await Seconds(kWinnerShown);
  ShowWinEffect(false);
}

void PokerPlayerVisual::ShowWinEffect(bool shown) {
  view.seat.SetGlowing(shown);
  view.winPlate.SetActive(shown);
  PlayStopPlayerParticle(shown);
}

void PokerPlayerVisual::PlayStopPlayerParticle(bool value) {
  view.edgeParticle.SetActive(value);
  value ? view.edgeParticle.Play() : view.edgeParticle.Stop();
}

}  // namespace orlimar::poker
