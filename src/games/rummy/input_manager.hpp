#pragma once

#include "games/rummy/profile_menu.hpp"

namespace orlimar::rummy {

// Turns presses and drags on the cards into the person's moves.
class IndianRummyInputManager : public Component {
 public:
  IndianRummyInputManager(Node& node, PersonSeat& player, IndianRummyProfileMenu& menu);

  // Also for ending a drag before the pointer lets go.
  void OnEndDrag();

 private:
  void OnPointerDown(CardView& card);
  void OnDrag();
  void OnPointerUp();
  // Letting go of the dragged card here would discard it.
  bool CardInOpenDeck() const;

  PersonSeat& player;
  IndianRummyProfileMenu& menu;
  // Empty after a press that was ignored.
  Handle<CardView> inputCard;
  bool isDrag = false;
};

}  // namespace orlimar::rummy
