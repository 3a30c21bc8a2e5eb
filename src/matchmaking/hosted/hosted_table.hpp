#pragma once

#include "matchmaking/hosted/waiting_room_view.hpp"
#include "matchmaking/room_seeker.hpp"
#include "matchmaking/seat_roster.hpp"

namespace orlimar {

// All that tells a friends' table from a private one.
struct TableDescription {
  // For the preference that the online tables read.
  const char* multiplayerGameType;
  std::string roomName;
  bool isHost = false;
  RoomCall (*profileCall)(const LobbyPlayer&);
  RoomCall loadCall;
  // From the last computer player to the load call.
  double botsShownSeconds = 0;
};

// A waiting room that its host opens under a name which the guests know. The host starts the match once two people
// are there, and robots take the other seats.
class HostedTable : public RoomSeeker {
 public:
  HostedTable(Node& node, MatchMakingUiManager& screen, WaitingRoomView view, TableDescription description);

  // The backend ids of those listed, computer players included, in order of arrival.
  std::vector<std::string> GetMembers() const { return roster.Members(); }

  Signal<> membersChanged;

 protected:
  // Listens for the two calls that the description sends.
  template <typename Profile, typename Load>
  void ListenFor() {
    rooms.On<Profile>(*search, [this](const auto& call) { PlayerFound(ShownProfile(call)); });
    rooms.On<Load>(*search, [this] { HandOverToTable(); });
  }
  int Cost() const;
  void SetGameInfoText(const MpConfig& game, int cost);

  const TableDescription description;
  SeatRoster roster;

 private:
  void Start() override;
  void OnNoInternet() override { GiveUp({"No internet connection!", "ইন্টারনেট সংযোগ নেই!"}); }
  void OnJoinedLobby() override { description.isHost ? TryCreateRoom() : TryJoinRoom(); }
  void Announce(const LobbyPlayer& player) override { rooms.Send(description.profileCall(player)); }

  void TryCreateRoom();
  void TryJoinRoom();
  void OnJoinedRoom();
  void PlayerFound(const LobbyPlayer& player);
  void OnPlayerLeft(const RoomPlayer& player, bool wasMaster);
  void ShowRoster();
  void OnPlayButtonPressed();
  Routine AddBotsToGame();

  WaitingRoomView view;
  RoutineHandle joinWatcher;
  Tween playButtonShine;
  int roomCreateTrialCounter = 0;
  bool playButtonClick = false;
};

}  // namespace orlimar
