#pragma once

#include "account/coins/coin_system.hpp"
#include "account/session.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "lobby/rewards/timers.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {

// A returning player with a name of their own.
class LobbyTest : public AppTest {
 protected:
  // Returns once the player is logged in and the online doors are open.
  void OpenLobby() {
    Prefs().SetInt("currentSelectedLanguageNo", 0);
    listener = Use<Telemetry>().eventLogged.Subscribe([this](const TelemetryEvent& event) { events.push_back(event); });
    StartAt(scene::kLobby);
    driver->Wait(4);
    PlayfabConstants::Instance()->SetPlayerName("Mira");
    Lobby().SetCoinAndProfileSync(true);
  }
  // Leaves the lobby for an empty table.
  void Leave() {
    GetStage().scenes.Register(kScratchScene, [](Node&) {});
    driver->Open(kScratchScene);
    driver->Wait(3);
  }
  void Return() {
    driver->Open(scene::kLobby);
    driver->Wait(3);
  }
  // Taps, and lets whatever slides come to rest.
  void Press(std::string_view name) {
    driver->TapWhenReady(5, name);
    driver->Wait(1.1);
  }

  static LobbyUIManager& Lobby() { return *LobbyUIManager::Instance(); }
  static std::string SceneAskedFor() { return SceneLoader::Instance()->GetCurrentSceneName(); }
  std::string MinutesAgo(int minutes) { return TimeText(driver->clock.Now() - std::chrono::minutes(minutes)); }
  int CountOf(std::string_view eventName) const {
    return static_cast<int>(std::ranges::count(events, eventName, &TelemetryEvent::name));
  }

  std::vector<TelemetryEvent> events;
  Subscription listener;
};

}  // namespace orlimar
