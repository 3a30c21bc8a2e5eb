/*
 * Takes a player from the maintenance check to the room server's lobby, and undoes that again when
 * the search ends. StartMatchmaking leaves any old room first, then TryConnectToPhoton joins the
 * lobby directly or connects and lets the `connected` signal do it, after which OnJoinedLobby
 * decides what comes next. Subscriptions made for `search` go quiet when EndWaits drops it; those
 * made for the component itself go on.
 */
#include "matchmaking/room_seeker.hpp"

#include "base/guid.hpp"
#include "base/text.hpp"
#include "platform/backend/backend_client.hpp"
#include "platform/backend/remote_config.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr char MaintenanceKey[] = "Maintenance";
constexpr std::size_t kLongestName = 24;
constexpr std::size_t kShortenedName = 12;
constexpr double kBotInterval = 0.35;

}  // namespace

RoomSeeker::RoomSeeker(Node& node, MatchMakingUiManager& screen, const MpConfig& config)
    : Component(node), rooms(Use<RoomClient>()), screen(screen), config(&config) {
  rooms.connected.Connect(*search, [this] { rooms.JoinLobby(); });
  rooms.joinedLobby.Connect(*search, [this] { OnJoinedLobby(); });
  rooms.createdRoom.Connect(*search, [this] { rooms.SetProperties({{kRoomIdProperty, NewGuid()}}); });
  screen.retryWanted.Connect(*search, [this] { StartMatchmaking(); });
  screen.leaving.Connect(*this, [this] { StopSearch(); });
  screen.madeUpMatchBegan.Connect(*this, [this](const std::string&) { StopSearch(); });
}

// The room is kept when the current scene is the table's own, because the game goes on in it. In
// any other scene, or without a loader, it is left here.
void RoomSeeker::OnDestroy() {
  const auto loader = SceneLoader::Instance();
  if (!loader || loader->GetCurrentSceneName() != config->SceneName) LeavePhotonNetwork();
}

void RoomSeeker::CheckMaintenance() {
  Use<RemoteConfig>().Fetch(search->Guard([this] {
    auto& remote = Use<RemoteConfig>();
    remote.Activate();
    remote.GetBool(MaintenanceKey) ? screen.ShowMaintainencePanel() : StartMatchmaking();
  }));
}

void RoomSeeker::StartMatchmaking() {
  LeavePhotonNetwork();
  Use<BackendClient>().IsOnline() ? TryConnectToPhoton() : OnNoInternet();
}

void RoomSeeker::TryConnectToPhoton() {
  // A name of 25 characters is cut to 12, while one of 24 stays whole. The cut is kept in `me`.
  if (CountCharacters(me.name) > kLongestName) me.name = FirstCharacters(me.name, kShortenedName);
  rooms.SetNickname(FirstWord(me.name) + " " + me.playfabId);
  if (rooms.IsConnected()) return rooms.JoinLobby();
  ++connectionTrialCounter;
  rooms.Connect();
}

Routine RoomSeeker::AddBots(std::function<LobbyPlayer()> draw) {
  RoomProperties bots;
  // The player count is read again on each turn. With two seats empty, a player who joins during
  // the first wait leaves one to fill, so the loop ends after one bot.
  for (int i = 0; i < kMaxPlayerCount - rooms.PlayerCount(); ++i) {
    co_await Seconds(kBotInterval);
    // The room may have been left during the wait; then nothing is written.
    if (!rooms.InRoom()) co_return;
    const LobbyPlayer bot = draw();
    Announce(bot);
    bots[BotNameProperty(i)] = bot.name;
    bots[BotPicProperty(i)] = bot.profilePic;
    bots[BotFlagProperty(i)] = std::to_string(bot.playerFlag);
  }
  rooms.SetProperties(std::move(bots));
}

void RoomSeeker::HandOverToTable() {
  // Unlike StopSearch, this stays in the room, which the table needs.
  EndWaits();
  SceneLoader::Instance()->LoadGameScene(config->SceneName);
}

void RoomSeeker::StopSearch() {
  EndWaits();
  LeavePhotonNetwork();
}

void RoomSeeker::GiveUp(Caption toast, double seconds) {
  ShowToast(std::move(toast));
  StopSearch();
  // Has to come after StopSearch, whose EndWaits would cancel this delayed call too.
  After(seconds, [this] { screen.GoBackToLobby(); });
}

void RoomSeeker::LeavePhotonNetwork() {
  rooms.LeaveRoom();
  rooms.LeaveLobby();
}

void RoomSeeker::EndWaits() {
  search.reset();
  StopAllRoutines();
  CancelDelayedCalls();
}

}  // namespace orlimar
