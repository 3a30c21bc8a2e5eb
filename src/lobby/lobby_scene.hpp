/*
 * Declares the one call that fills a node with the lobby.
 */
#pragma once

#include "engine/node.hpp"

namespace orlimar {

void BuildLobbyScene(Node& root);

}  // namespace orlimar
