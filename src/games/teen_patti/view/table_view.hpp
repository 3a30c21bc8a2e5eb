#pragma once

#include "engine/ui/particles.hpp"
#include "games/teen_patti/view/avatar.hpp"
#include "games/teen_patti/view/bid_system.hpp"
#include "games/teen_patti/view/card_pool.hpp"
#include "games/teen_patti/view/chips.hpp"
#include "games/teen_patti/view/confirmation_panel.hpp"
#include "games/teen_patti/view/panels.hpp"
#include "games/teen_patti/view/strength_meter.hpp"
#include "kit/chat/chat_visual.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar::teen_patti {

// A line of text on a plate that comes and goes.
struct Notice {
  Node& plate;
  Label& text;
};

// All that belongs to one seat.
struct Place {
  TeenPattieAvatarLoader& loader;
  TeenPattieAvatarUI& avatarUi;
  TeenPattieCardPool& cards;
  // A computer player's last stake; the person's stack.
  CoinPill& bidHolder;
  TeenPattieCardAnimate& bidHolderAnimate;
  Notice message;
  ChatVisual& chat;
};

// The controls' holder, from the bottom of the window. Shown, it keeps the margin of the other tables' buttons.
inline constexpr Vec2 kControlsShown{0, 52};
inline constexpr Vec2 kControlsHidden{0, -60};

struct TableView {
  CoinPill& pot;
  std::vector<Place> places;
  TeenPattieCardAnimate& WinnerBidHolderAnimate;
  TeenPattieCardAnimate& WinnerBidHolderAnimateSecond;
  Notice DealerTitle;
  Button& seeCards;
  StrengthMeter& strengthMeter;
  Node& TurnIndicator;
  Node& bidHolder;
  TeenPattieBidSystem& bidPanel;
  Particles& winParticle;
  SideShowPanelView SideShowPanel;
  InfoPanelView InfoPanel;
  RewardPanelView RewardPanel;
  TeenPattieConfirmationPanel& confirmation;
  LimitsView confirmLimits;
};

TableView BuildTableView(Node& root);

}  // namespace orlimar::teen_patti
