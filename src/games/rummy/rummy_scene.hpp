#pragma once

#include "engine/node.hpp"
#include "rules/rummy/deck.hpp"

namespace orlimar {

void BuildRummyScene(Node& root);

namespace rummy {

// The table for these seats, dealt from the deck as it lies.
void BuildTable(Node& root, IndianRummyDeck deck, const std::vector<int>& seats);

}  // namespace rummy
}  // namespace orlimar
