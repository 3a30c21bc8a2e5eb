#include "app/controls.hpp"

#include <stdexcept>

namespace orlimar::controls {

void OpenScene(App& app, const std::string& name) { app.stage.scenes.Load(name, LoadMode::kSingle); }

std::string ShownScene(App& app) {
  const std::vector<std::string> loaded = app.stage.scenes.LoadedNames();
  return loaded.empty() ? "" : loaded.back();
}

bool IsChangingScene(App& app) { return app.stage.scenes.IsBusy(); }

void StartEmpty(App&) {}

int Coins(App&) { return 0; }

int Xp(App&) { return 0; }

void SetCoins(App&, int) { throw std::runtime_error("the app has no wallet"); }

void SetXp(App&, int) { throw std::runtime_error("the app keeps no experience"); }

void SetOnline(App& app, bool online) { app.online.connector->SetEnabled(online); }

}  // namespace orlimar::controls
