/*
 * Takes a scripted player to an online table in two steps: EnterRoom gets it into a named room,
 * and OpenRoomTable then opens the scene that belongs to that room. Both wait through the driver
 * for one condition after another, and a wait that runs out becomes a DriveError that says which
 * step failed.
 */
#include "app/room_controls.hpp"

#include "app/controls.hpp"
#include "kit/online/mp_config.hpp"
#include "platform/backend/backend_client.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::controls {
namespace {

constexpr double kPatienceSeconds = 300;

void Await(Driver& driver, const char* failure, const std::function<bool()>& condition) {
  if (!driver.WaitUntil(kPatienceSeconds, condition)) throw DriveError(failure);
}

}  // namespace

void EnterRoom(Driver& driver, GameType game, const std::string& name) {
  auto& backend = driver.app.stage.Use<BackendClient>();
  auto& rooms = driver.app.stage.Use<RoomClient>();
  Await(driver, "the player is not logged in", [&] { return ServicesAreRunning(driver.app) && backend.IsLoggedIn(); });
  GameProfileSystem::Instance()->SetCurrentProfile(game, TableType::GOA);
  rooms.SetNickname("Player " + backend.PlayerId());
  rooms.Connect();
  Await(driver, "the room server cannot be reached", [&] { return rooms.IsConnected(); });

  // Joining is tried first, and the room is made only when the join fails. The subscription has to
  // stand before JoinRoom so that no failure is missed, and it lasts until this function returns,
  // as long as the locals it refers to.
  const Subscription makeIt = rooms.joinRoomFailed.Subscribe(
      [&](const std::string&) { rooms.CreateRoom(RoomOptions::Hidden(ConfigOf(game).room, name)); });
  rooms.JoinRoom(name);
  Await(driver, "that room can be neither joined nor made", [&] { return rooms.InRoom(); });
}

void OpenRoomTable(Driver& driver) {
  auto& rooms = driver.app.stage.Use<RoomClient>();
  if (!rooms.InRoom()) throw DriveError("the player is in no room");
  // Only the master sends this, but the master waits for its own seat below like everybody else.
  if (rooms.IsMaster()) rooms.Send(calls::LoadPrivateGameScene());
  Await(driver, "the master has not opened the table", [&] { return rooms.LocalSeat().has_value(); });
  // The scene follows from the plugin of the room the player is in, so the caller need not name
  // the game again.
  driver.Open(ConfigNamed(GameOfPlugin(rooms.CurrentRoom()->plugin)->name).SceneName);
}

}  // namespace orlimar::controls
