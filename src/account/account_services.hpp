#pragma once

namespace orlimar {

class Node;

// Adds the wallet, the session, the logins, the synchronisation and the invitations, which last as long as the app.
// The app's general services must have been added before.
void AddAccountServices(Node& utilityScene);

}  // namespace orlimar
