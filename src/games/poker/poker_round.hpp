#pragma once

#include "games/poker/notification_bar.hpp"
#include "kit/match/round.hpp"
#include "rules/poker/betting.hpp"

namespace orlimar::poker {

class PokerPlayer;

// Takes the turn round the table until the street closes or one seat is left.
class PokerRound : public Round {
 public:
  PokerRound(Node& node, NotificationBar& notices) : Round(node), notices(notices) {}

  // Gives the turn to the seat that has it, if that has anything to decide.
  void ProcessPlayerAction() { Follow(betting.ProcessPlayerAction()); }
  // Goes on from a seat's action. A fold hands the turn on at once, and leaves the action labels standing.
  void ProceedAfter(const Move& move);
  void ShowPlayerAction(Caption value) { notices.Notify(std::move(value)); }

  PokerPlayer& User(int seat) const;

  Betting betting;
  Signal<> streetClosed;
  Signal<> oneSeatLeft;

 private:
  int GetWinnerPlayerIndex() override { throw std::logic_error("a betting round has no winner of its own"); }

  void Follow(Step step);
  void ProceedToNextPlayer();
  void PassTurn();
  void MoveToNextState();

  NotificationBar& notices;
};

}  // namespace orlimar::poker
