/*
 * Applies remotely set switches to the lobby menu and a remotely set server address to the room
 * client. Start puts the fallback values in place and asks for a fetch; on success the new values
 * are activated and shown, and on failure a routine waits for the backend and fetches again. A
 * fetch reported as pending changes nothing and starts no retry.
 */
#include "lobby/lobby_remote_config.hpp"

#include "base/log.hpp"
#include "platform/backend/remote_config.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar {
namespace {

constexpr char kFriendsKey[] = "ShowOnlineFriendsButton";
constexpr char kPrivateTableKey[] = "ShowPrivateTableButton";
constexpr double kRetrySeconds = 3;

}  // namespace

void LobbyRemoteConfig::Start() {
  SetDataInUi(false, false);
  SetServerAddress(Use<AppSettings>().roomServerAddress);
  IntializingRemoteConfig();
  StartFetching();
}

void LobbyRemoteConfig::IntializingRemoteConfig() {
  LogDebug("X IntializingRemoteConfig");
  // A key the server does not supply then reads as the value already applied in Start.
  Use<RemoteConfig>().SetDefaults({{kFriendsKey, false},
                                   {kPrivateTableKey, false},
                                   {backend::kRoomServerKey, Use<AppSettings>().roomServerAddress}});
}

void LobbyRemoteConfig::StartFetching() {
  LogDebug("X StartFetching");
  LogDebug("X FetchDataAsync");
  Use<RemoteConfig>().Fetch(Guard([this] { FetchComplete(); }));
}

void LobbyRemoteConfig::FetchComplete() {
  switch (Use<RemoteConfig>().LastFetchStatus()) {
    case RemoteConfig::FetchStatus::kFailure:
      LogDebug("Error Fetching data");
      StartRoutine(FetchOnceOnline());
      return;
    case RemoteConfig::FetchStatus::kPending:
      return LogDebug("Latest Fetch call still pending.");
    case RemoteConfig::FetchStatus::kSuccess:
      // Activation comes before ShowData so that the getters return the fetched values.
      Use<RemoteConfig>().Activate();
      ShowData();
  }
}

// The server may come back during the visit, and the switches with it.
Routine LobbyRemoteConfig::FetchOnceOnline() {
  // Without this pause, a fetch that fails while the backend counts as online would be repeated at
  // once, over and over.
  co_await Seconds(kRetrySeconds);
  co_await Until([this] { return Use<BackendClient>().IsOnline(); });
  StartFetching();
}

void LobbyRemoteConfig::ShowData() {
  const auto& config = Use<RemoteConfig>();
  SetDataInUi(config.GetBool(kFriendsKey), config.GetBool(kPrivateTableKey));
  SetServerAddress(config.GetString(backend::kRoomServerKey));
}

void LobbyRemoteConfig::SetDataInUi(bool showOnlineFriendsButton, bool showPrivateTableButton) {
  view.friends.SetActive(showOnlineFriendsButton);
  view.friendsHolder.SetActive(showOnlineFriendsButton);
  view.privateTable.SetActive(showPrivateTableButton);
  // Must follow the switches, since the layout counts only active buttons: with both off, four of
  // six remain and each gets 890 / 4 = 222.5 units.
  ArrangeMenu(view.menu);
}

void LobbyRemoteConfig::SetServerAddress(const std::string& address) { Use<RoomClient>().SetServerAddress(address); }

}  // namespace orlimar
