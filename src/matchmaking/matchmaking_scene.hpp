#pragma once

namespace orlimar {

class Node;

// The random search, a friends' table or a private table, whichever the session's match mode asks for.
void BuildMatchMakingScene(Node& root);

}  // namespace orlimar
