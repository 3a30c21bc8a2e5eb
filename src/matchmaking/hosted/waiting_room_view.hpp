#pragma once

#include "matchmaking/hosted/group_player_script.hpp"
#include "matchmaking/screen_frame.hpp"

namespace orlimar {

struct WaitingRoomView {
  Button& backButton;
  // Holds the next two; hidden until the game is known.
  Node& gameInfo;
  Label& gameText;
  Label& infoText;
  Label& totalPLayerInGroupText;
  std::array<GroupPlayerScript*, 4> playerProfiles;
  // An empty panel of 1216 x 196 for the way in which others are asked in.
  Node& shelf;
  // The host has the button, a guest the panel with the connection line. Both are built hidden.
  Button& PlayButton;
  Node& guestPanel;
  Label& ConnectingSpace;
  Label& guestHint;
};

WaitingRoomView BuildWaitingRoomView(const ScreenFrame& frame, Caption title);

}  // namespace orlimar
