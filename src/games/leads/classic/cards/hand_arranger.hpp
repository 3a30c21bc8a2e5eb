#pragma once

#include "games/leads/classic/cards/classic_buttons.hpp"
#include "games/leads/classic/cards/classic_row.hpp"
#include "games/leads/classic/cards/hand_order.hpp"

namespace orlimar::leads {

// Turns the player's drags, taps and presses into changes of the hand's order, and has the row show them.
class HandArranger : public Component {
 public:
  HandArranger(Node& node, ClassicRow& row, ClassicButtons& buttons);

  // Starts the arranging of the row's cards.
  void AddTouchIdInPlayerCard();
  // Ends it, and forgets the hand and all that could be undone.
  void Lock();

  const Cards& Row() const { return order.Row(); }
  // All that a press of the sort button does besides sorting.
  void ShowSorted(const Cards& sorted);
  void ClearSelection();

 private:
  void OnPause(bool paused) override;
  void DraggingCard(CardVisual& card);
  void ShiftCardsToNewIndex(int from, int to);
  void DragEndCard() { row.Drop(); }
  void ClickingCard(const CardVisual& card);
  void GroupClickCards();
  Routine GroupCardSort();
  void UndoButton();
  void ShowOrder();
  void ShowButtons();

  ClassicRow& row;
  ClassicButtons& buttons;
  const ClassicStyle& style;
  HandOrder order;
};

}  // namespace orlimar::leads
