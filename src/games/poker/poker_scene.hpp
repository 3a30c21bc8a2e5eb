/*
 * Declares the function that fills a root node with the poker table.
 */
#pragma once

#include "engine/node.hpp"

namespace orlimar {

void BuildPokerScene(Node& root);

}  // namespace orlimar
