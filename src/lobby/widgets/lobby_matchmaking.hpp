#pragma once

#include "engine/component.hpp"

namespace orlimar {

// Marks a node as the matchmaking's place in a lay-out; it has no behaviour.
class LobbyMatchmaking : public Component {
 public:
  using Component::Component;
};

}  // namespace orlimar
