#pragma once

#include "games/poker/action_view.hpp"
#include "rules/poker/betting.hpp"
#include "rules/poker/raise_choice.hpp"

namespace orlimar::poker {

// Where the player chooses how much to raise. The pot and the greatest bet are read at each press.
class RaisePanel : public Component {
 public:
  RaisePanel(Node& node, RaisePanelView view, const Betting& betting);

  // At the least bet.
  void Open();
  void Close() { view.panel.SetActive(false); }
  bool IsOpen() const { return view.panel.IsActive(); }
  int Amount() const { return choice.amount; }

 private:
  void RaisePanelOnClick(int wanted) { Show(ChooseRaise(wanted, betting.GetMaxBetValue())); }
  void StepBy(int direction) { Show(StepRaise(choice, direction, betting.GetMaxBetValue())); }
  void Show(RaiseChoice value);
  int Pot() const { return betting.GetPots().GetTotalPotAmount(); }

  RaisePanelView view;
  const Betting& betting;
  RaiseChoice choice;
};

}  // namespace orlimar::poker
