/*
 * Gives a private table's logic the code label and the two buttons it has to fill and wire.
 */
#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar {

struct TableCodeView {
  Label& roomIdText;
  Button& copyButton;
  Button& shareButton;
};

TableCodeView BuildTableCodeView(Node& shelf);

}  // namespace orlimar
