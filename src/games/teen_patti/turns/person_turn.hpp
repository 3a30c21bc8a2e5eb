#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// The person's turn. The controls answer only while it is open; the cards may be looked at at any time.
class PersonTurn : public TablePart {
 public:
  PersonTurn(Node& node, TeenPattieUIManager& ui, const TableView& view);

  // Opens the turn, or puts it on hold when the wallet or the stack has run out.
  void Begin(Action callback);
  // Brings in the controls and starts the ring, once no advert covers the table.
  void ShowBidUI(Action callback);
  bool IsOpen() const { return static_cast<bool>(turnDone); }

  void FlipPlayerCards();
  void UpdateUiAfterTimesUp();

  // In place of the turn's callback.
  Signal<> timeRanOut;

 private:
  Action WhileOpen(Action move);
  // Whether the stack and the wallet pay the plain chaal. A seen person's chaal may grow past it in the middle of the
  // turn.
  bool CoversAStake() const;
  void Chaal();
  void Pack();
  void AskForSideShow();
  void ChooseDouble(bool state);
  // Sets the choice, and shows what the chaal button would pay and what else may be pressed.
  void ChaalAmountText(bool state);
  void OfferSideShow();
  Routine StartRing();
  // Takes the controls away and gives up the turn's callback.
  Action Close();
  void FadeInBidHolder();
  void FadeOutBidHolder();

  Action turnDone;
  Tween slide;
  RoutineHandle ring;
};

}  // namespace orlimar::teen_patti
