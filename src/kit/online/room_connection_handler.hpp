#pragma once

#include <functional>

#include "engine/component.hpp"

namespace orlimar {

// Answers a lost link to the room server in a scene that holds a room: a toast and the lobby, 2 s later. Nothing
// reconnects. At a table it also covers a link that was lost while the table loaded.
class RoomConnectionHandler : public Component {
 public:
  // The random search gives its made-up match as `fallBack`, which then takes the place of the toast and the lobby.
  explicit RoomConnectionHandler(Node& node, std::function<void()> fallBack = {});

 private:
  void Start() override;
  Routine LoadLobby();

  std::function<void()> fallBack;
};

}  // namespace orlimar
