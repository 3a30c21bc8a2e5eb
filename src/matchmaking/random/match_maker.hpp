#pragma once

#include "matchmaking/random/match_making_script.hpp"
#include "matchmaking/room_seeker.hpp"

namespace orlimar {

// Finds or creates a public room, fills it with computer players and starts its match. When no room can be had it
// asks for the made-up match; when the master fails to start, it takes the role over.
class MatchMaker : public Singleton<MatchMaker, RoomSeeker> {
 public:
  MatchMaker(Node& node, MatchMakingUiManager& screen, MatchMakingScript& slots);

 private:
  void Start() override;
  void OnPause(bool paused) override;
  void OnNoInternet() override { GiveUp({"No internet, exiting room!", "ইন্টারনেট সংযোগ নেই, টেবিল ছেড়ে যাচ্ছি!"}); }
  void OnJoinedLobby() override;
  void Announce(const LobbyPlayer& player) override;

  void OnDisconnected(DisconnectCause cause);
  void TryJoinRoom();
  void TryCreateRoom();
  void OnJoinedRoom();
  void OnMasterClientSwitched(const RoomPlayer& master);
  void CloseRoom();
  void AddBotsNow();
  Routine StartMatchAfter(double seconds);
  void StartMatch();

  MatchMakingScript& slots;
  // Asks again when a search goes unanswered.
  RoutineHandle joinWatcher;
  RoutineHandle botFill;
  RoutineHandle startWait;
  double matchmakingStartTime = 0;
  int roomCreateTrialCounter = 0;
  bool joinedRoom = false;
  std::optional<double> pausedAt;
  // The master whose role this client has asked for.
  std::optional<int> stalledMaster;
};

}  // namespace orlimar
