/*
 * Fixes where the cards, the deck and the bid bar stand, and groups the references through which
 * play reaches the nodes that BuildTableView makes.
 */
#pragma once

#include "games/andar_bahar/view/bettor_view.hpp"

namespace orlimar::andar_bahar {

inline constexpr Vec2 kDeckSpot{0, 214};
inline constexpr Vec2 kMainCardSpot{0, 27};
// Andar's spot, then Bahar's, level with the main card and 160 to either side of it.
inline constexpr BySide<Vec2> kSideSpots{{-160, 27}, {160, 27}};
inline constexpr float kCardScaleInDeck = 0.24f;
inline constexpr float kCardScaleOnFelt = 0.86f;
// From the bottom of the window.
inline constexpr float kBidBarShown = 0;
inline constexpr float kBidBarHidden = -150;

struct SideMarks {
  Node& glow;
  Node& losingSlot;
};

struct FeltView {
  BySide<SideMarks> sides;
  Node& mainGlow;
  Node& notification;
  Label& gameNotificationText;
  Node& countdown;
  Label& gameStartTimerText;
};

struct SideControls {
  Button& minus;
  Button& bet;
  Label& amount;
  Button& plus;
};

struct BidBarView {
  Node& bidBarPanel;
  BySide<SideControls> sides;
  Button& skipButton;
  // In the skip button's place during the first betting.
  Label& hint;
};

// It holds references, not nodes, so it must not be used once the tree under the root is gone.
struct TableView {
  Node& cards;
  FeltView felt;
  std::vector<BettorView> bettors;
  Particles& winParticle;
  BidBarView bidBar;
};

TableView BuildTableView(Node& root);

}  // namespace orlimar::andar_bahar
