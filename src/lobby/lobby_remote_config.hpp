#pragma once

#include "lobby/lobby_view.hpp"

namespace orlimar {

// The operator's switches, fetched anew by every lobby, and again once online if that fails. Until they arrive,
// friends and private tables are hidden and the room server is the one in the settings.
class LobbyRemoteConfig : public Component {
 public:
  LobbyRemoteConfig(Node& root, const LobbyView& view) : Component(root), view(view) {}

  void SetDataInUi(bool showOnlineFriendsButton, bool showPrivateTableButton);
  // For the next connection.
  void SetServerAddress(const std::string& address);

 private:
  void Start() override;
  void IntializingRemoteConfig();
  void StartFetching();
  void FetchComplete();
  Routine FetchOnceOnline();
  void ShowData();

  LobbyView view;
};

}  // namespace orlimar
