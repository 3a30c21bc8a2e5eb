#pragma once

#include "engine/stage.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {

// Opens the lobby if its scene starts with neither the lobby nor a table loaded.
class LobbyLoader : public Component {
 public:
  using Component::Component;

 private:
  void Start() override {
    const auto isHome = [](const std::string& name) { return name == scene::kLobby || scene::IsTable(name); };
    if (std::ranges::none_of(GetStage().scenes.LoadedNames(), isHome)) SceneLoader::Instance()->LoadMainMenu(true);
  }
};

}  // namespace orlimar
