/*
 * Surrounds the local player's search with simulated players and measures what becomes of it.
 * Prepare sets up the scenes, the chosen game and the player, after which Join and HostOf bring in
 * others, each with a connection of its own. The waits run the app until a condition holds, so a
 * helper returns with its room already entered.
 */
#pragma once

#include <gmock/gmock.h>

#include "matchmaking/room_seeker.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar {

// The matchmaking scene of a player called "Mira Sen", between an empty lobby and empty tables.
class MatchmakingTest : public OnlineTableTest {
 protected:
  void Prepare(GameType game = GameType::HAZARI) {
    for (const MpConfig& config : Configs) {
      // Empty scenes let a match reach its table without playing it. A test that wants the real
      // table registers its builder after Prepare.
      for (const char* table : {config.SceneName, config.OfflineSceneName})
        GetStage().scenes.Register(table, [](Node&) {});
    }
    Choose(game);
    driver->SetXp(5);
    Session().SetPlayerName("Mira Sen");
    Prefs().SetString(kGameToLoadKey, ConfigOf(game).GameName());
  }
  void CloseForMaintenance() {
    // A true result from the write means failure. The restart comes after it so that the app
    // starts under the new setting, and callers run Prepare afterwards.
    ASSERT_FALSE(
        WriteFileSafely(home / "config/server.json", R"({"backend": {"remoteConfig": {"Maintenance": true}}})"));
    Restart();
  }

  RoomClient& NewMate(const std::string& name) {
    RoomClient& rooms = mates.emplace_back(*driver, name).rooms;
    Await(3, [&] { return rooms.IsConnected(); });
    return rooms;
  }
  template <typename Call>
  RoomClient& Join(const std::string& name) {
    RoomClient& rooms = NewMate(name);
    rooms.JoinRoom(Rooms().CurrentRoom()->name);
    Await(3, [&] { return rooms.InRoom(); });
    // The call type decides which kind of table hears the profile. It is sent only from inside the
    // room, and mates.back() is the player that NewMate has just added.
    rooms.Send(ProfileCall<Call>({name, "-1", 4, 18, mates.back().account.PlayerId()}));
    driver->Wait(0.1);
    return rooms;
  }
  RoomClient& HostOf(const RoomOptions& room) {
    RoomClient& host = NewMate("Host");
    host.CreateRoom(room);
    Await(3, [&] { return host.InRoom(); });
    return host;
  }

  void AwaitRoom() {
    Await(15, [this] { return Rooms().InRoom(); });
  }
  // How long it takes until that scene is asked for.
  double SecondsUntil(const std::string& scene) {
    // The result is 0 when the scene has already been asked for.
    const double start = driver->Time();
    Await(40, [&] { return SceneLoader::Instance()->GetCurrentSceneName() == scene; });
    return driver->Time() - start;
  }
  std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const Sight& sight : driver->Look()) {
      if (sight.name == name) texts.push_back(sight.text);
    }
    return texts;
  }
  // Also behind the loading screen.
  std::vector<std::string> SeatNames() {
    std::vector<std::string> names;
    for (const char* seat : {"seat_0", "seat_1", "seat_2", "seat_3"}) {
      names.push_back(*GetStage().scenes.Find(scene::kMatchMaking)->Find(seat)->Find("seat_name")->ShownText());
    }
    return names;
  }
  static PlayfabConstants& Session() { return *PlayfabConstants::Instance(); }
};

}  // namespace orlimar
