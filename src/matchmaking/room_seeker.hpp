#pragma once

#include <memory>

#include "kit/online/lobby_player.hpp"
#include "kit/online/mp_config.hpp"
#include "matchmaking/match_making_ui_manager.hpp"
#include "platform/rooms/room_client.hpp"
#include "services/language/caption.hpp"

namespace orlimar {

// What the three matchmakers share: the way from the maintenance switch to the room server's lobby, the computer
// players, and the hand-over. The room is left on every way out but the hand-over to its table.
class RoomSeeker : public Component {
 public:
  RoomSeeker(Node& node, MatchMakingUiManager& screen, const MpConfig& config);

 protected:
  // Goes on to StartMatchmaking unless the switch is on.
  void CheckMaintenance();
  void StartMatchmaking();
  void TryConnectToPhoton();

  virtual void OnNoInternet() = 0;
  virtual void OnJoinedLobby() = 0;
  // Sends a profile by this kind of table's own call.
  virtual void Announce(const LobbyPlayer& player) = 0;

  // Announces one for each empty seat, then writes them all into the room.
  Routine AddBots(std::function<LobbyPlayer()> draw);
  void HandOverToTable();
  // Leaves the room, and ends every wait and every subscription of `search`.
  void StopSearch();
  // Says why, and opens the lobby a little later.
  void GiveUp(Caption toast, double seconds = 3);

  RoomClient& rooms;
  MatchMakingUiManager& screen;
  const MpConfig* config;
  LobbyPlayer me = LocalLobbyPlayer();
  // The subscriber of everything that must not be heard once the search is over.
  std::unique_ptr<Tracked> search = std::make_unique<Tracked>();
  int connectionTrialCounter = 0;

 private:
  void OnDestroy() override;
  void LeavePhotonNetwork();
  void EndWaits();
};

template <typename Call>
Call ProfileCall(const LobbyPlayer& player) {
  return {{{}, player.name, player.profilePic, player.xpLevel, player.playerFlag, player.playfabId}};
}

// As the screens show it: the first word of the name only.
inline LobbyPlayer ShownProfile(const calls::LobbyProfile& call) {
  return {FirstWord(call.playerName), call.profilePic, call.xpLevel, call.playerFlag, call.playfabId};
}

}  // namespace orlimar
