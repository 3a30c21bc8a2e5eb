#pragma once

namespace orlimar {

class Node;

// The tables against three computer players. On the first launch the Hazari one teaches the game.
void BuildHazariOfflineScene(Node& root);
void BuildNineCardOfflineScene(Node& root);

}  // namespace orlimar
