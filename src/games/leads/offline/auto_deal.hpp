#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::leads {

// A plain table's choice of pace: with auto-deal off, each judged lead stays on the felt until Deal is pressed.
class AutoDeal : public Node {
 public:
  AutoDeal(Node& parent, std::string name);

  bool IsOn() const { return isAutoDealOn; }
  void OfferToggle(bool offered) { autoDealButton.SetActive(offered); }
  Routine WaitForDeal();

 private:
  void AutoDealButtonClick();
  void OnDeal() { dealButtons.SetActive(false); }

  Button& autoDealButton;
  Node& autoDealOn;
  Node& autoDealOff;
  Node& dealButtons;
  bool isAutoDealOn = true;
};

}  // namespace orlimar::leads
