/*
 * Follows one card from press to release. A press remembers the card, a release without a drag
 * selects it or draws it from a pile, and a drag moves it through the hand until OnEndDrag
 * discards it or lets it settle. inputCard and isDrag carry this from event to event, while the
 * seat makes the actual moves.
 */
#include "games/rummy/input_manager.hpp"

namespace orlimar::rummy {
namespace {

constexpr float kDropReach = FromWorld(1.f);
constexpr float kOverPileZoom = 0.75f;
constexpr float kZoomSeconds = 0.2f;

}  // namespace

IndianRummyInputManager::IndianRummyInputManager(Node& node, PersonSeat& player, IndianRummyProfileMenu& menu)
    : Component(node), player(player), menu(menu) {
  for (CardView* card : player.piles.AllCards()) {
    card->OnPointerDownEvent.Connect(*this, [this, card] { OnPointerDown(*card); });
    card->OnDragEvent.Connect(*this, [this] { OnDrag(); });
    card->OnPointerUpEvent.Connect(*this, [this] { OnPointerUp(); });
    card->OnEndDragEvent.Connect(*this, [this] { OnEndDrag(); });
  }
}

void IndianRummyInputManager::OnPointerDown(CardView& card) {
  // cardMove is off for the hand until it is sorted and again after a freeze. A press while a
  // drawn card is flying is dropped too.
  inputCard = card.cardMove && !player.IsCardMoving() ? &card : nullptr;
}

void IndianRummyInputManager::OnDrag() {
  if (!inputCard || !inputCard->cardMove || inputCard->cardHolder != CardHolder::Player) return;
  isDrag = true;
  menu.SuspendForDrag();
  inputCard->StopGliding();
  inputCard->SetCanvasPosition(inputCard->LastPointer().position);
  player.MakeRoomFor(*inputCard);
  inputCard->ZoomTo(CardInOpenDeck() ? kOverPileZoom : 1, kZoomSeconds);
}

void IndianRummyInputManager::OnPointerUp() {
  // After a drag inputCard stays set, as OnEndDrag still needs it.
  if (!inputCard || isDrag) return;
  CardView& card = *std::exchange(inputCard, {});
  // The hand may have been frozen while the press was held.
  if (!card.cardMove) return;
  if (card.cardHolder == CardHolder::Player) return player.AddSelectCard(card);
  if (!player.MayDraw()) return;

  // A press held since before the turn may be on a card that has been covered or taken since.
  Piles& piles = player.piles;
  if (card.Record() == piles.Deck().HideCardDeck().back()) return player.AddCard(piles.GetHideDeckCard());
  if (card.Record() == piles.Deck().OpenCardDeck().back()) player.AddCard(piles.GetOpenDeckCard());
}

void IndianRummyInputManager::OnEndDrag() {
  // Clearing the flag as it is read makes a second call do nothing, such as the pointer's own
  // after PlayerTurn has ended the drag.
  if (!std::exchange(isDrag, false)) return;
  CardInOpenDeck() ? player.DiscardByDrag(*inputCard) : player.CardPositionUpdate();
  inputCard = {};
}

bool IndianRummyInputManager::CardInOpenDeck() const {
  const float openDeckDistance = Distance(inputCard->CanvasPosition(), player.piles.openCardDeckTran.CanvasPosition());
  return player.HasDrawn() && openDeckDistance < kDropReach;
}

}  // namespace orlimar::rummy
