#pragma once

#include "account/coins/coin_system.hpp"
#include "engine/audio/audio.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {

// An empty table, with a record of the sounds and analytics events since it opened.
class KitTest : public AppTest {
 protected:
  // By then the login is done and the events of the app's start are sent.
  static constexpr double kStartUpSeconds = 5;

  void SetUp() override {
    root = StartScratch();
    driver->Wait(kStartUpSeconds);
    GetStage().scenes.Register(scene::kLobby, [](Node&) {});
    Use<Telemetry>().eventLogged.Connect(listener,
                                         [this](const TelemetryEvent& event) { events.push_back(event.name); });
    Use<Audio>().played.Connect(listener, [this](const PlayedSound& sound) { sounds.push_back(sound.clip); });
  }

  static CoinSystem& Wallet() { return *CoinSystem::Instance(); }
  static bool LobbyWasAskedFor() { return SceneLoader::Instance()->GetCurrentSceneName() == scene::kLobby; }
  void Escape() { driver->PressKey(Key::kEscape); }

  Handle<Node> root;
  std::vector<std::string> events, sounds;
  Tracked listener;
};

}  // namespace orlimar
