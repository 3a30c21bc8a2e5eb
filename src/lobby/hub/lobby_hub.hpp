#pragma once

namespace orlimar {

class LobbyUIManager;

// Adds the lobby's link to the backend with the profile, name, login, leaderboard, friends and shop panels, and joins
// them to the lobby's buttons.
void AddLobbyHub(LobbyUIManager& lobby);

}  // namespace orlimar
