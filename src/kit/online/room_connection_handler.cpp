/*
 * Watches the room server link for the scene it sits in. A disconnect signal, or a missing link
 * found when a table starts, leads to the same delayed routine, which runs the fallback or else
 * goes to the main menu.
 */
#include "kit/online/room_connection_handler.hpp"

#include "base/log.hpp"
#include "platform/rooms/room_client.hpp"
#include "services/scenes/scene_loader.hpp"
#include "services/toast/toast.hpp"

namespace orlimar {
namespace {

constexpr double kGraceSeconds = 2;

}  // namespace

RoomConnectionHandler::RoomConnectionHandler(Node& node, std::function<void()> fallBack)
    : Component(node), fallBack(std::move(fallBack)) {
  RoomClient& rooms = Use<RoomClient>();
  rooms.playerLeft.Connect(*this,
                           [](const RoomPlayer& player, bool) { LogDebug("Actor {} left the room", player.actor); });
  // A requested disconnect takes the same route as a lost link; the scene check in LoadLobby is
  // what stops it when another scene is already on its way.
  rooms.disconnected.Connect(*this, [this](DisconnectCause cause) {
    if (cause == DisconnectCause::kOwnRequest) LogDebug("Left the room server by request");
    StartRoutine(LoadLobby());
  });
}

void RoomConnectionHandler::Start() {
  // A link lost before the constructor connected its handler raises no signal here, so the state
  // is asked for once.
  const bool atTable = scene::IsTable(SceneLoader::Instance()->ShownScene());
  if (atTable && !Use<RoomClient>().IsConnected()) StartRoutine(LoadLobby());
}

Routine RoomConnectionHandler::LoadLobby() {
  co_await Seconds(kGraceSeconds);
  SceneLoader& loader = *SceneLoader::Instance();
  // The player is on the way out already, and the next scene minds its own link.
  if (loader.GetCurrentSceneName() != loader.ShownScene()) co_return;
  if (fallBack) co_return fallBack();
  ShowToast(Caption{"Internet disconnected! going back to lobby", "ইন্টারনেট সংযোগ নেই! লবিতে ফিরে যাচ্ছি"});
  loader.LoadMainMenu();
}

}  // namespace orlimar
