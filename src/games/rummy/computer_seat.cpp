/*
 * Plays a seat without input: a ring fills for a second, a card is drawn, and after a pause one is
 * discarded. Arriving cards shrink into the seat and are hidden when they have landed. The hand is
 * grouped and checked for a win after the deal and after a discard, not between the draw and the
 * discard.
 */
#include "games/rummy/computer_seat.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "rules/rummy/computer_player.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kHeldZoom = 0.5f;
constexpr float kThinkSeconds = 1;
constexpr float kLeastFill = 0.1f;
constexpr float kMostFill = 0.3f;
constexpr float kPauseBeforeDiscard = 1.5f;

}  // namespace

void ComputerSeat::Deal(CardView& card) {
  const Tween flight = AddCard(card);
  // The calls before the thirteenth card end here, so the first grouping and check wait for the
  // last flight.
  if (playerCards.size() < kHandSize) return;
  flight.OnComplete([this] {
    AddHiddenHand(hand);
    AI_CreateGroup();
  });
}

Tween ComputerSeat::AddCard(CardView& card) {
  Hold(card, CardHolder::AI);
  card.ZoomTo(kHeldZoom, Piles::kFlightSeconds).OnComplete([&card] {
    card.CardHide(true, false);
    card.ShowCard(false);
  });
  return card.SettleAt({0, 0}, Piles::kFlightSeconds);
}

Routine ComputerSeat::AutoPlayerTurn() {
  SetTurn(true);
  co_await FillTo(seat.ring, GetRandom().Between(kLeastFill, kMostFill), kThinkSeconds).Ease(ease::Linear);
  seat.ring.SetFill(0);
  AI_GetDeckCard();
  co_await Seconds(kPauseBeforeDiscard);
  Discard();
}

void ComputerSeat::AI_GetDeckCard() {
  const DrawChoice choice = ChooseDraw(playerCards, Score(), piles.Deck().OpenCardDeck().back());
  CardView& deckCard = choice == DrawChoice::kClosedCard ? piles.GetHideDeckCard() : piles.GetOpenDeckCard();
  if (choice == DrawChoice::kOpenCardThatLowersScore) lastAddCard = deckCard.Record();
  AddCard(deckCard);
}

void ComputerSeat::Discard() {
  PlayTableSound(TableSound::CARD_DEAL);
  SetTurn(false);
  const IndianRummyCard card = AI_SelectCard(playerCards, lastAddCard, GetRandom());
  // Taken out first, because AI_CreateGroup works from playerCards and must see just the cards
  // that are left.
  std::erase(playerCards, card);
  piles.AddCardOpenDeck(piles.ViewOf(card));
  AI_CreateGroup();
}

void ComputerSeat::AI_CreateGroup() {
  allCards = ComputerGroups(playerCards);
  CheckCard();
}

}  // namespace orlimar::rummy
