#pragma once

#include <array>
#include <vector>

#include "engine/ui/widgets.hpp"

namespace orlimar {

struct GiftButton {
  Button& giftButton;
  Label& giftAmountTxt;
  int buttonIndex;
};

// Two pages, each shown by its tab. The first is shown at the start.
class GiftTabPanel : public Component {
 public:
  GiftTabPanel(Node& node, std::array<Button*, 2> tabs, std::array<Node*, 2> pages);

 private:
  void ShowPage(int shown);

  std::array<Button*, 2> giftTabButtons;
  std::array<Node*, 2> giftPanels;
};

struct GiftPanelView {
  Dialog& dialog;
  Button& cross;
  std::vector<GiftButton> popularGifts;
  std::vector<GiftButton> allGifts;
};

// The gifts are buttons named "gift_rose" and so on; the tabs are "popular_gifts" and "all_gifts".
GiftPanelView BuildGiftPanel(Node& parent);

}  // namespace orlimar
