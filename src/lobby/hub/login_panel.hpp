#pragma once

namespace orlimar {

class Node;

// What signing in brings, with the button that does it. It becomes the scene's login panel, which the
// LanguageSelectionScript shows and hides.
void AddLoginPanel(Node& parent);

}  // namespace orlimar
