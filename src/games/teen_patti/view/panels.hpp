#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::teen_patti {

// Three rows that name the table's limits.
struct LimitsView {
  Label& bootAmount;
  Label& chaalLimit;
  Label& potLimit;
};

struct InfoPanelView {
  Dialog& dialog;
  LimitsView limits;
  Button& okay;
};

// It leaves the cards in sight, so it is no dialog.
struct SideShowPanelView {
  Node& panel;
  Label& text;
  Label& timeText;
  Button& reject;
  Button& accept;
};

struct RewardPanelView {
  Dialog& dialog;
  Button& no;
  Button& yes;
};

LimitsView AddLimits(Node& panel);
InfoPanelView BuildInfoPanel(Node& root);
SideShowPanelView BuildSideShowPanel(Node& root);
RewardPanelView BuildRewardPanel(Node& root);

}  // namespace orlimar::teen_patti
