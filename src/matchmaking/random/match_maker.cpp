/*
 * Drives a random search from connection to match. In the lobby it asks for a random room until
 * the search time is up, then creates one; inside a room it announces the player and waits for the
 * room to fill or for a timer. The master closes the room, adds bots and starts the match, and the
 * others take over if it doesn't. Dead ends lead to the made-up match through
 * MatchMakingUiManager. Each wait has a RoutineHandle that must be stopped once its step is over,
 * or it would act on a later one.
 */
#include "matchmaking/random/match_maker.hpp"

#include <cmath>

#include "account/xp/xp_system.hpp"
#include "kit/online/random_bot_profile_generator.hpp"
#include "platform/device/preferences.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr char kGameVersion[] = "4.2.2";
constexpr double kFirstMatchDelay = 2;
// Serves both as the limit of the whole search and as the wait for one answer.
constexpr double kSearchRoomTimeout = 8;
constexpr double kWaitForPlayerTimeout = 10;
// 8 + 10 + 12 = 30 seconds on the player's countdown.
constexpr double kCountdown = kSearchRoomTimeout + kWaitForPlayerTimeout + 12;
constexpr double kBotsJoinAfter = 6;
constexpr double kTakeoverWaitPerPerson = 3;
constexpr double kNewMasterStartsAfter = 3;
constexpr int kMostConnections = 20;
constexpr int kMostCreations = 10;
// Whole seconds in the background.
constexpr double kLongestAbsence = 5;
constexpr double kLongestAbsenceInRoom = 6;

}  // namespace

MatchMaker::MatchMaker(Node& node, MatchMakingUiManager& screen, MatchMakingScript& slots)
    : Singleton(node, screen, ConfigNamed(node.Use<Preferences>().GetString(kGameToLoadKey, kHazariRoom.name))),
      slots(slots) {
  rooms.disconnected.Connect(*search, [this](DisconnectCause cause) { OnDisconnected(cause); });
  rooms.joinRandomFailed.Connect(*search, [this](const std::string&) { TryJoinRoom(); });
  rooms.createRoomFailed.Connect(*search, [this](const std::string&) {
    // TryCreateRoom counts before it asks, so the tenth failure finds the counter at 10 and ends
    // the attempts.
    roomCreateTrialCounter < kMostCreations ? TryCreateRoom() : this->screen.LoadOfflineGameScene();
  });
  rooms.createdRoom.Connect(*search, [this] { botFill = After(kBotsJoinAfter, [this] { AddBotsNow(); }); });
  rooms.joinedRoom.Connect(*search, [this] { OnJoinedRoom(); });
  rooms.playerEntered.Connect(*search, [this](const RoomPlayer&) {
    // Everyone present announces again, because the newcomer missed the earlier profiles.
    // Receivers drop those they already list.
    Announce(me);
    if (rooms.IsMaster() && rooms.CurrentRoom()->IsFull()) StartMatch();
  });
  rooms.playerLeft.Connect(*search,
                           [&slots](const RoomPlayer& player, bool) { slots.RemovePlayer(player.BackendId()); });
  rooms.masterSwitched.Connect(*search, [this](const RoomPlayer& master) { OnMasterClientSwitched(master); });
  // The profiles of a room that has just filled up arrive after its load call.
  rooms.On<calls::LobbyProfileSync>(*this, [&slots](const auto& call) { slots.PlayerFound(ShownProfile(call)); });
  rooms.On<calls::LoadGameScene>(*search, [this] { HandOverToTable(); });
  slots.timeRanOut.Connect(*search, [this] {
    // Once in a room, StartMatchAfter decides how the wait ends and the countdown is only for
    // show.
    if (!joinedRoom) this->screen.LoadOfflineGameScene();
  });
}

void MatchMaker::Start() {
  // A first match never goes online: after two seconds it becomes the made-up one.
  if (XP_System::Instance()->IsFirstMatch()) {
    After(kFirstMatchDelay, [this] { screen.LoadOfflineGameScene(); });
    return;
  }
  rooms.SetGameVersion(kGameVersion);
  rooms.KeepAliveInBackground(kLongestAbsenceInRoom);
  CheckMaintenance();
}

void MatchMaker::OnPause(bool paused) {
  const double now = Use<Clock>().Elapsed();
  const std::optional<double> since = std::exchange(pausedAt, paused ? std::optional(now) : std::nullopt);
  if (paused || !since) return;
  // Fractions are dropped before comparing: outside a room 5.9 seconds count as 5 and the player
  // stays, while 6 send them to the lobby. In a room the limit is one second longer.
  if (std::floor(now - *since) > (joinedRoom ? kLongestAbsenceInRoom : kLongestAbsence)) screen.GoBackToLobby();
}

void MatchMaker::Announce(const LobbyPlayer& player) { rooms.Send(ProfileCall<calls::LobbyProfileSync>(player)); }

void MatchMaker::OnDisconnected(DisconnectCause cause) {
  if (cause == DisconnectCause::kOwnRequest) return;
  connectionTrialCounter < kMostConnections ? TryConnectToPhoton() : screen.LoadOfflineGameScene();
}

void MatchMaker::OnJoinedLobby() {
  slots.JoinInRoom(kCountdown);
  matchmakingStartTime = Time();
  TryJoinRoom();
}

void MatchMaker::TryJoinRoom() {
  joinWatcher.Stop();
  // Reached after a refusal or when the watcher fires. A request made 3 seconds into the search
  // and left unanswered comes back at about 11, past the limit of 8, and a room is created
  // instead.
  if (Time() - matchmakingStartTime > kSearchRoomTimeout) {
    roomCreateTrialCounter = 0;
    return TryCreateRoom();
  }
  rooms.JoinRandomRoom(config->GameId(), kMaxPlayerCount);
  joinWatcher = After(kSearchRoomTimeout, [this] { TryJoinRoom(); });
}

void MatchMaker::TryCreateRoom() {
  ++roomCreateTrialCounter;
  rooms.CreateRoom(RoomOptions::Public(config->room));
}

void MatchMaker::OnJoinedRoom() {
  // Left running, the watcher would ask for another room from inside this one.
  joinWatcher.Stop();
  startWait.Stop();
  joinedRoom = true;
  Announce(me);
  startWait = StartRoutine(StartMatchAfter(kWaitForPlayerTimeout));
}

void MatchMaker::OnMasterClientSwitched(const RoomPlayer& master) {
  // If this client had asked for the role, the old master is removed from the room, unless it is
  // the one that now holds the role.
  if (stalledMaster && *stalledMaster != master.actor) rooms.CloseConnection(*stalledMaster);
  AddBotsNow();
  startWait.Stop();
  startWait = StartRoutine(StartMatchAfter(kNewMasterStartsAfter));
}

void MatchMaker::CloseRoom() {
  rooms.SetOpen(false);
  rooms.SetVisible(false);
}

void MatchMaker::AddBotsNow() {
  botFill.Stop();
  if (!rooms.IsMaster()) return;
  // Closed first, so that no person comes in for a place that a bot is about to take.
  CloseRoom();
  botFill = StartRoutine(AddBots([] { return RandomBotProfileGenerator::Instance()->GetRandomProfile(); }));
}

// The start ends this routine and a new master restarts it, so whoever gets past the second wait has a master that has
// stalled.
Routine MatchMaker::StartMatchAfter(double seconds) {
  co_await Seconds(seconds);
  // Outside a room StartMatch is still called, since it tells the player and falls back to the
  // made-up match.
  if (rooms.IsMaster() || !rooms.InRoom()) co_return StartMatch();
  // With two people in the room a guest waits 10 seconds, then 3 * 2 = 6 more, before asking for
  // the role.
  co_await Seconds(kTakeoverWaitPerPerson * rooms.PlayerCount());
  if (!rooms.InRoom()) co_return;
  stalledMaster = rooms.CurrentRoom()->master;
  rooms.RequestMaster();
}

void MatchMaker::StartMatch() {
  if (!rooms.InRoom()) {
    ShowToast(Caption{"Unknown error occured!", "অজানা সমস্যা হয়েছে!"});
    return screen.LoadOfflineGameScene();
  }
  CloseRoom();
  // With other people present the match starts through a call to the room. Alone, the player goes
  // to the offline scene instead, against the opponents already on show.
  if (rooms.PlayerCount() > 1) return rooms.Send(calls::LoadGameScene());
  slots.SeatShownOpponents();
  StopSearch();
  SceneLoader::Instance()->LoadGameScene(config->OfflineSceneName);
}

}  // namespace orlimar
