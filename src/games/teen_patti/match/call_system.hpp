#pragma once

#include "games/teen_patti/ui_manager.hpp"

namespace orlimar::teen_patti {

// One lap of turns, from the hand's first caller. After each turn it tests whether the betting is over.
class TeenPattieCallSystem : public Call {
 public:
  TeenPattieCallSystem(Node& node, TeenPattieUIManager& ui);

  void StartCallIteration(std::vector<IPlayerCall*> seats, int gameCount, std::function<void()> lapDone) override;

  // The seat that acts first in every lap of this hand.
  int CallSystem_Index = 0;
  // In place of the lap's end, a moment after the deciding turn.
  Signal<> handCompleted;

 private:
  void NextCall(int seat);
  void OnCallComplete();
  void TimesUp();
  bool IsAllHandCompleted();
  int CheckAllPlayersPackState() const { return TotalActivePlayer(ui.Hands()); }
  Routine RoundFinish();
  void CallSystemFinished();

  TeenPattieUIManager& ui;
  std::vector<IPlayerCall*> players;
  std::function<void()> CallCompletionAction;
  int callCount = 0;
  int currentCallingPlayerIndex = 0;
};

}  // namespace orlimar::teen_patti
