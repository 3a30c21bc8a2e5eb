#pragma once

#include "games/leads/hand/player_hand.hpp"

namespace orlimar::leads {

// All that the online tables add to the deal-in: after the first one, a guest is told that coins are not kept.
class GuestNotice : public Component {
 public:
  GuestNotice(Node& node, PlayerHand& hand);

 private:
  bool shown = false;
};

using HazariMpCardStartAnim = GuestNotice;
using NinecardMpCardStartAnim = GuestNotice;

}  // namespace orlimar::leads
