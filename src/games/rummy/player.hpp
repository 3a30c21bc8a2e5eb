#pragma once

#include "games/rummy/piles.hpp"
#include "games/rummy/table_view.hpp"
#include "rules/rummy/hand.hpp"

namespace orlimar::rummy {

// A seat that takes part: its hand in groups, and the score of its last check.
class IndianRummyPlayer : public Component {
 public:
  IndianRummyPlayer(Node& node, int playerIndex, const TableView& view, Piles& piles);

  // One of the 13 cards of the deal.
  virtual void Deal(CardView& card) = 0;
  // The turn lasts until the seat has discarded.
  virtual void PlayerTurn() = 0;

  const Group& PlayerCards() const { return playerCards; }
  const Groups& AllCards() const { return allCards; }
  const std::vector<ComboType>& ComboTypes() const { return check.comboTypes; }
  int Score() const { return check.score; }
  bool IsTurn() const { return isTurn; }
  bool HasDrawn() const { return playerCards.size() > kHandSize; }
  const std::string& PlayerName() const { return seat.nameText.Text(); }
  const Sprite& ProfilePic() const { return seat.picture.GetSprite(); }

  const int playerIndex;
  SeatView& seat;
  AvatarLoader& marks;
  Piles& piles;
  // A check has found 13 cards that score nothing.
  Signal<> won;

 protected:
  // The card stays where it is on screen.
  void Hold(CardView& card, CardHolder holder);
  void SetTurn(bool value);
  void CheckCard();
  // The score takes them in at the next check.
  virtual void MarkJokers(IndianRummyCard wildJoker);

  Node& hand;
  Group playerCards;
  // A drawn card joins these later than it does playerCards.
  Groups allCards;

 private:
  HandCheck check;
  bool isTurn = false;
};

}  // namespace orlimar::rummy
