#include "app/controls.hpp"

#include <stdexcept>

#include "app/utility_scene.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::controls {

bool ServicesAreRunning(App& app) { return app.stage.scenes.Find(scene::kUtility) != nullptr; }

void OpenScene(App& app, const std::string& name) {
  if (!scene::IsSwappable(name) || !app.stage.scenes.IsRegistered(name)) {
    throw std::runtime_error("there is no scene named \"" + name + "\" to open");
  }
  SceneLoader::Instance()->LoadGameScene(name, true);
}

std::string ShownScene(App& app) {
  const std::vector<std::string> loaded = app.stage.scenes.LoadedNames();
  return loaded.empty() ? "" : loaded.back();
}

bool IsChangingScene(App& app) {
  return app.stage.scenes.IsBusy() || (ServicesAreRunning(app) && SceneLoader::Instance()->IsReplacing());
}

void StartEmpty(App& app) {
  if (ServicesAreRunning(app)) return;
  app.stage.scenes.LoadNow(scene::kUtility, [](Node& root) { BuildUtilityScene(root, Launch::kNothing); });
}

int Coins(App&) { return 0; }

int Xp(App&) { return 0; }

void SetCoins(App&, int) { throw std::runtime_error("the app has no wallet"); }

void SetXp(App&, int) { throw std::runtime_error("the app keeps no experience"); }

void SetOnline(App& app, bool online) { app.online.connector->SetEnabled(online); }

}  // namespace orlimar::controls
