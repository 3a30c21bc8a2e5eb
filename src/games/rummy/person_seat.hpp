#pragma once

#include "games/rummy/player.hpp"

namespace orlimar::rummy {

// The person's hand: dealt, selected, grouped, dragged and discarded from. It may be arranged during any seat's turn.
class PersonSeat : public IndianRummyPlayer {
 public:
  PersonSeat(Node& node, const TableView& view, Piles& piles);

  void Deal(CardView& card) override;
  // Spreads the dealt cards, turns them up and sorts them.
  Routine FirstDistributionAnimation();
  void PlayerTurn() override;

  bool MayDraw() const { return IsTurn() && !HasDrawn(); }
  // A card from a pile, which flies to the end of the last group.
  void AddCard(CardView& card);
  bool IsCardMoving() const { return isCardMoving; }

  // Selects the card, or lets it go.
  void AddSelectCard(CardView& card);
  const Group& SelectCards() const { return selectCards; }
  void CreateGroup();
  // Discards the selected card.
  void Discard();

  // Opens a place for a dragged card beside the one it is over.
  void MakeRoomFor(CardView& dragged);
  void DiscardByDrag(CardView& card);
  // Lays the hand out, lets the selection go, and checks the hand.
  void CardPositionUpdate();

  // The hand and its score stay as they are from now on.
  void Freeze();
  bool IsFrozen() const { return frozen; }

  // The hand or the selection has changed.
  Signal<> changed;
  Signal<> turnStarted;

 private:
  Routine DistributionCardMove();
  Routine DistributionCardFlip();
  Routine FlyIn(CardView& card);
  void SortCard();
  void ClearSelection();
  void Raise(IndianRummyCard card, bool raised);
  void SetCardMove(bool value);
  void MarkJokers(IndianRummyCard wildJoker) override;

  ComboList& comboList;
  Group selectCards;
  bool isCardMoving = false;
  bool frozen = false;
};

}  // namespace orlimar::rummy
