#pragma once

#include "games/leads/classic/match/classic_players.hpp"
#include "kit/match/game_manager.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {

class ClassicTableTest : public AppTest {
 protected:
  void ListenToEvents() {
    listener = Use<Telemetry>().eventLogged.Subscribe([this](const TelemetryEvent& event) { events.push_back(event); });
  }
  // Straight to the table, with an empty lobby behind it that has no rewards to muddle the count.
  void SitDown(GameProfile profile, int coins) {
    GetStage().scenes.Register(scene::kLobby, [](Node&) {});
    StartScratch();
    driver->SetCoins(coins);
    GameProfileSystem::Instance()->SetCurrentProfile(profile.gameType, profile.tableType);
    *GameProfileSystem::Instance()->GetCurrentGameProfile() = profile;
    ListenToEvents();
    driver->Open(profile.gameType == GameType::HAZARI ? scene::kHazariClassic : scene::kNineCardClassic);
    driver->Until(5, "seat_0");
  }

  // What the seat has yet to play.
  Cards HandOf(int seat) {
    Node& player = *GameManager::Instance()->node.Find("Player " + std::to_string(seat));
    return player.GetComponent<leads::ClassicPlayer>()->myCards;
  }
  int Number(std::string_view name) { return std::stoi(driver->TextOf(name)); }
  int CountOf(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name, &TelemetryEvent::name));
  }
  // Of the last such event that has it.
  EventParameter::Value Reported(std::string_view name, std::string_view key) const {
    EventParameter::Value value;
    for (const TelemetryEvent& event : events) {
      if (event.name == name && event.Find(key)) value = *event.Find(key);
    }
    return value;
  }
  static bool IsOffToLobby() { return SceneLoader::Instance()->GetCurrentSceneName() == scene::kLobby; }

  std::vector<TelemetryEvent> events;
  Subscription listener;
};

}  // namespace orlimar
