#pragma once

#include "kit/bots/bot_name_table.hpp"
#include "kit/seats/seat_view.hpp"

// Each gives its seat a name, a picture and a frame as the scene starts.
namespace orlimar::poker {

using PokerRandomBotProfileGenerator = BotNameTable;

class PokerPlayerAvatarAndFrameVisual : public Component {
 public:
  PokerPlayerAvatarAndFrameVisual(Node& node, SeatView& seat) : Component(node), seat(seat) {}

 private:
  void Start() override;

  SeatView& seat;
};

class PokerAiAvatarAndFrameVisual : public Component {
 public:
  PokerAiAvatarAndFrameVisual(Node& node, SeatView& seat) : Component(node), seat(seat) {}

 private:
  void Start() override;

  SeatView& seat;
};

}  // namespace orlimar::poker
