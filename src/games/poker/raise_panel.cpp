/*
 * Turns presses on the raise panel into one RaiseChoice, which holds an amount and its slider
 * position. The buttons and the slider go through the shared raise rules with the greatest bet of
 * that moment, and Show then stores the result and displays it.
 */
#include "games/poker/raise_panel.hpp"

namespace orlimar::poker {

RaisePanel::RaisePanel(Node& node, RaisePanelView view, const Betting& betting)
    : Component(node), view(view), betting(betting) {
  // Whole-number division: a pot of 75 asks for 37.
  view.halfPot.OnClick(*this, [this] { RaisePanelOnClick(Pot() / 2); });
  view.fullPot.OnClick(*this, [this] { RaisePanelOnClick(Pot()); });
  view.allIn.OnClick(*this, [this, &betting] { RaisePanelOnClick(betting.GetMaxBetValue()); });
  view.betPlus.OnClick(*this, [this] { StepBy(1); });
  view.betMinus.OnClick(*this, [this] { StepBy(-1); });
  view.betSlider.changed.Connect(*this, [this, &betting](float at) { Show(SlideRaise(at, betting.GetMaxBetValue())); });
}

void RaisePanel::Open() {
  view.panel.SetActive(true);
  view.betMinima.SetText(std::to_string(kMinBet));
  view.betMaxima.SetText(std::to_string(betting.GetMaxBetValue()));
  Show({});
}

// The slider is set silently because its changed signal leads back here.
void RaisePanel::Show(RaiseChoice value) {
  choice = value;
  view.betSlider.SetValueSilently(choice.slider);
  view.betAmount.SetText(std::to_string(choice.amount));
}

}  // namespace orlimar::poker
