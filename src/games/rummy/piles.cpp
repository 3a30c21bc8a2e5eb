/*
 * Shows the deck as two piles and turns changes to it into movement. The views are arranged by the
 * deck's own order, in which the last card is the top one. A discard also starts the timer that
 * raises turnEnded and so brings on the next turn. Once the wild joker has been turned up,
 * jokersMarked passes it on to the seats.
 */
#include "games/rummy/piles.hpp"

#include "engine/tween/tweens.hpp"
#include "kit/feedback/table_sounds.hpp"

namespace orlimar::rummy {
namespace {

// Of each pile only the top few are drawn; the closed ones a step apart, for thickness.
constexpr int kClosedCardsShown = 3;
constexpr int kOpenCardsShown = 3;
constexpr Vec2 kStackStep{2, -2};

constexpr float kPauseAfterDiscard = 0.8f;
constexpr float kPauseAfterDrop = 0.5f;
constexpr float kHalfFlipSeconds = 0.05f;
constexpr float kFirstCardZoom = 1.1f;

constexpr float kJokerOutX = -120;
constexpr float kJokerOutSeconds = 0.2f;
constexpr float kJokerFlipDelay = 0.3f;
constexpr float kJokerTilt = 30;
constexpr float kJokerTiltDelay = 0.08f;
constexpr float kJokerRestX = -50;

}  // namespace

Piles::Piles(Node& node, Node& closedPile, Node& openPile, IndianRummyDeck shuffled)
    : Component(node), openCardDeckTran(openPile), closedPile(closedPile), deck(std::move(shuffled)) {
  // ViewOf uses a card's id as the index into views, so CreateCards must give the cards in id
  // order.
  for (IndianRummyCard card : CreateCards()) {
    views.push_back(&closedPile.AddChild<CardView>("card", At({0, 0}, kCardSize), card));
  }
  StackClosedPile();
}

CardView& Piles::GetHideDeckCard() {
  CardView& card = ViewOf(deck.GetHideDeckCard().value());
  StackClosedPile();
  return card;
}

CardView& Piles::GetOpenDeckCard() { return ViewOf(deck.GetOpenDeckCard().value()); }

// Also takes in the discards that the deck has just recycled.
void Piles::StackClosedPile() {
  // Counts down to 0 at the top card. With five cards it runs 4, 3, 2, 1, 0, and those at 2, 1 and
  // 0 are shown.
  int depth = static_cast<int>(deck.HideCardDeck().size());
  for (IndianRummyCard record : deck.HideCardDeck()) {
    --depth;
    // The wild joker lies under the pile at its own place and angle and must not be restacked.
    if (record == deck.FixedJokerCard()) continue;
    CardView& card = ViewOf(record);
    if (card.cardHolder != CardHolder::HideDeck) {
      card.SetParent(closedPile);
      card.cardHolder = CardHolder::HideDeck;
      card.ShowCard(false);
    }
    card.CardHide(depth >= kClosedCardsShown, depth == 0);
    if (!card.IsActive()) continue;
    card.BringToFront();
    card.SettleAt(kStackStep * static_cast<float>(depth));
  }
}

void Piles::PutOnOpenPile(CardView& card) {
  // Counted before the new card goes on: with four discards it runs 4, 3, 2, 1, so the lower two
  // are hidden and two stay visible beneath the new one.
  int depth = static_cast<int>(deck.OpenCardDeck().size());
  for (IndianRummyCard covered : deck.OpenCardDeck()) {
    ViewOf(covered).CardHide(depth-- >= kOpenCardsShown, false);
    ViewOf(covered).HideJokerMark();
  }
  deck.AddCardOpenDeck(card.Record());
  card.SetParent(openCardDeckTran);
  card.cardHolder = CardHolder::OpenDeck;
  card.CardHide(false, true);
}

void Piles::AddCardOpenDeck(CardView& card) {
  PutOnOpenPile(card);
  card.ShowCard(true);
  card.ZoomTo(1, kFlightSeconds);
  card.SettleAt({0, 0}, kFlightSeconds);
  // The flight counts too: 0.3 + 0.8, so the next turn comes 1.1 s after the discard.
  EndTurnAfter(kFlightSeconds + kPauseAfterDiscard);
}

void Piles::AddDragCardOpenDeck(CardView& card) {
  PutOnOpenPile(card);
  card.ZoomTo(1, 0).Complete();
  card.SettleAt({0, 0});
  EndTurnAfter(kPauseAfterDrop);
}

void Piles::EndTurnAfter(float seconds) {
  After(seconds, [this] { turnEnded.Raise(); });
}

Routine Piles::HideDackToOpenDeck(float delayTime) {
  CardView& card = GetHideDeckCard();
  PutOnOpenPile(card);
  PlayTableSound(TableSound::CARD_DEAL);
  co_await Seconds(delayTime);
  card.ZoomTo(kFirstCardZoom, kFlightSeconds);
  co_await card.SettleAt({0, 0}, kFlightSeconds);
  co_await card.CardFlip(kHalfFlipSeconds);
  co_await card.ZoomTo(1, kFlightSeconds);
}

Routine Piles::MakeJokerCard(float delayTime) {
  const IndianRummyCard wildJoker = deck.MakeJokerCard();
  CardView& card = ViewOf(wildJoker);
  card.cardMove = false;
  card.CardHide(false, false);
  // As the first sibling it is drawn beneath the rest of the pile.
  card.SetSiblingIndex(0);
  card.SetJokerCard();
  co_await Seconds(delayTime);
  co_await card.SettleAt({kJokerOutX, 0}, kJokerOutSeconds);
  co_await Seconds(kJokerFlipDelay);
  co_await card.CardFlip(kHalfFlipSeconds);
  // Done after the flip, so that the marks in the hand do not give the joker away before it is
  // seen.
  MakeAllJokerCard(wildJoker);
  co_await card.TiltTo(kJokerTilt, kFlightSeconds).Delay(kJokerTiltDelay);
  co_await card.SettleAt({kJokerRestX, 0}, kFlightSeconds);
}

void Piles::MakeAllJokerCard(IndianRummyCard wildJoker) {
  PlayTableSound(TableSound::CLIENT_TURN);
  // A fresh full set of records is marked to find the matching views. The seats keep copies of
  // their own, which they mark on the signal below.
  Group cards = CreateCards();
  rummy::MakeAllJokerCard(cards, wildJoker);
  for (IndianRummyCard card : cards) {
    if (card.jokerCard && !card.IsPrintedJoker()) ViewOf(card).SetJokerCard();
  }
  jokersMarked.Raise(wildJoker);
}

}  // namespace orlimar::rummy
