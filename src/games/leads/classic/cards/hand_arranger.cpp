/*
 * Puts the player's hand in order by drags, taps and the group, sort and undo buttons. Input
 * changes the HandOrder first, and ShowOrder then hands the whole new order to the row and
 * refreshes the buttons. AddTouchIdInPlayerCard opens an arranging phase with a fresh order, and
 * Lock closes it. In between, the order and the row have to hold the same cards, since places in
 * one are used as indexes into the other.
 */
#include "games/leads/classic/cards/hand_arranger.hpp"

#include "kit/feedback/table_sounds.hpp"
#include "kit/match/game_analytics.hpp"
#include "rules/leads/arrangement.hpp"

namespace orlimar::leads {
namespace {

void PlayArrangingSounds() {
  PlayTableSound(TableSound::BUTTON_CLICK);
  PlayTableSound(TableSound::CARD_SORT);
}

}  // namespace

HandArranger::HandArranger(Node& node, ClassicRow& row, ClassicButtons& buttons)
    : Component(node), row(row), buttons(buttons), style(row.style) {
  buttons.groupButton.OnClick(*this, [this] { GroupClickCards(); });
  buttons.UndoBtn.OnClick(*this, [this] { UndoButton(); });
}

void HandArranger::AddTouchIdInPlayerCard() {
  order = HandOrder(row.Shown());
  row.SetArranging(true);
  for (const auto& card : row.Views()) {
    card->OnDragEvent.Rebind(*this, [this, card] { DraggingCard(*card); });
    card->OnEndDragEvent.Rebind(*this, [this] { DragEndCard(); });
    if (style.hasGroupButton) card->OnPointerClickEvent.Rebind(*this, [this, card] { ClickingCard(*card); });
  }
}

void HandArranger::Lock() {
  // Stops a GroupCardSort still waiting for its frame, which would otherwise work on the order
  // emptied below.
  StopAllRoutines();
  row.SetArranging(false);
  row.Drop();
  for (const auto& card : row.Views()) card->RemoveListeners();
  order = HandOrder();
  ShowButtons();
}

void HandArranger::OnPause(bool paused) {
  // A release may go unnoticed while the app is paused, so a held card is dropped on return.
  if (!paused) DragEndCard();
}

void HandArranger::DraggingCard(CardVisual& card) {
  if (row.Held() != card) {
    DragEndCard();
    ClearSelection();
    row.Hold(card);
  }
  card.SetCanvasPosition(card.LastPointer().position);
  const std::vector<Vec2>& slots = row.Slots().Positions;
  const int place = order.PlaceOf(card.GetCard());
  // The card changes places once it passes its neighbour's slot, and by one place per event. With
  // slots at 0, 40 and 80, a card from place 0 dragged to 90 takes place 1 now and place 2 at the
  // next event. At place 1 it goes back only when left of 0, so it doesn't flicker around 40.
  if (place + 1 < std::ssize(slots) && card.Position().x > slots[place + 1].x) {
    ShiftCardsToNewIndex(place, place + 1);
  } else if (place > 0 && card.Position().x < slots[place - 1].x) {
    ShiftCardsToNewIndex(place, place - 1);
  }
}

void HandArranger::ShiftCardsToNewIndex(int from, int to) {
  // The neighbour gives way, not the held card. Its view is looked up before ShowOrder passes the
  // new order on.
  row.EaseIntoSlot(*row.Views().at(to));
  order.SwapCardGO(from, to);
  ShowOrder();
}

void HandArranger::ClickingCard(const CardVisual& card) {
  order.Tap(card.GetCard());
  row.ShowSelection(order.Tapped());
  ShowButtons();
}

void HandArranger::ClearSelection() {
  order.ClearSelection();
  row.ShowSelection({});
  ShowButtons();
}

void HandArranger::GroupClickCards() {
  PlayArrangingSounds();
  GameAnalytics::LogEvents(AnalyticsEventNames::GROUP_BUTTON_CLICKED_IN_HAZARI);
  order.Group();
  ShowOrder();
  if (order.WantsRegrouping()) StartRoutine(GroupCardSort());
}

Routine HandArranger::GroupCardSort() {
  co_await NextFrame();
  // Read after the wait, so that a change made in between is kept. Replace adds no undo step of
  // its own.
  Cards cards = order.Row();
  OrderGroups(style.game, cards);
  order.Replace(std::move(cards));
  ShowOrder();
}

void HandArranger::ShowSorted(const Cards& sorted) {
  order.ClearSelection();
  LeaveCrumb(*this, style.crumbs.sort);
  PlayArrangingSounds();
  buttons.FlipSortLabel();
  GameAnalytics::LogEvents(style.sortEvent);
  LeaveCrumb(*this, style.crumbs.saveStart);
  // Has to come before Replace, as it stores the row that an undo brings back.
  order.SavingsRecentCardPositions();
  LeaveCrumb(*this, style.crumbs.saveEnd);
  order.Replace(sorted);
  ShowOrder();
}

void HandArranger::UndoButton() {
  GameAnalytics::LogEvents(style.undoEvent);
  // Read before Undo, which removes the step it describes.
  const std::optional<HandOrder::Change> change = order.LastChange();
  const bool isSort = change == HandOrder::Change::kSort;
  if (change) {
    PlayTableSound(TableSound::CARD_SORT);
    LeaveCrumb(*this, isSort ? style.crumbs.sortUndoStart : style.crumbs.dragUndoStart);
  }
  order.Undo();
  ShowOrder();
  if (change) LeaveCrumb(*this, isSort ? style.crumbs.sortUndoEnd : style.crumbs.dragUndoEnd);
}

void HandArranger::ShowOrder() {
  row.RepositionFixedCards(order.Row());
  ShowButtons();
}

void HandArranger::ShowButtons() {
  buttons.groupButton.SetInteractable(order.CanGroup());
  buttons.ShowUndoButton(order.LastChange().has_value());
}

}  // namespace orlimar::leads
