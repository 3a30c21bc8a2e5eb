/*
 * Builds the whole table under the node it is given.
 */
#pragma once

#include "engine/node.hpp"

namespace orlimar::andar_bahar {

void BuildAndarBaharScene(Node& root);

}  // namespace orlimar::andar_bahar
