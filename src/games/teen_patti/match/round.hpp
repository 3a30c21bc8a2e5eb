#pragma once

#include "games/teen_patti/match/call_system.hpp"
#include "kit/match/round.hpp"

namespace orlimar::teen_patti {

// A hand's betting: lap after lap, until the call system or a show ends it. It also reports the end of the table.
class TeenPattieRound : public Round {
 public:
  TeenPattieRound(Node& node, TeenPattieUIManager& ui, TeenPattieCallSystem& callSystem);

  void StartRound() override { NewRound(); }

  // The showdown is due.
  Signal<> finished;

 private:
  void NewRound();
  void FinishRound();
  int GetWinnerPlayerIndex() override { return GetWinnerIndex(ui.Hands()); }
  void OnDestroy() override;

  TeenPattieUIManager& ui;
  TeenPattieCallSystem& callSystem;
};

}  // namespace orlimar::teen_patti
