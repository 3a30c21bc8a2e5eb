#pragma once

#include "engine/ui/toggle.hpp"
#include "games/leads/classic/cards/classic_style.hpp"

namespace orlimar::leads {

// The switch named "auto_deal". It dims its label and is reported; the player's groups are played either way.
class AutoDealToggle : public Component {
 public:
  AutoDealToggle(Node& node, const ClassicStyle& style);

  void SetShown(bool shown) { plate.SetActive(shown); }

 private:
  void Start() override { OnAutoDealToggle(toggle.IsOn()); }
  void OnAutoDealToggle(bool flag);

  const ClassicStyle& style;
  Plate& plate;
  Label& label;
  Toggle& toggle;
};

}  // namespace orlimar::leads
