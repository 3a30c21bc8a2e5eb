/*
 * Reaches past the screen to the scenes, the balances and the connection for the driver. The
 * account services and the scene loader are singletons that are used only once the utility scene
 * is loaded, so the reading functions check for it and fall back to zero or false. OpenScene,
 * SetCoins and SetXp make no such check: their caller has to wait for the services first.
 */
#include "app/controls.hpp"

#include <stdexcept>

#include "account/coins/coin_system.hpp"
#include "account/coins/virtual_currency.hpp"
#include "account/xp/xp_system.hpp"
#include "app/utility_scene.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::controls {

bool ServicesAreRunning(App& app) { return app.stage.scenes.Find(scene::kUtility) != nullptr; }

void OpenScene(App& app, const std::string& name) {
  // Checked before the loader hears of it, so that a wrong name fails at once with its own
  // message.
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
  // The stage is asked first, and the loader only when the services run, as during the splash.
  return app.stage.scenes.IsBusy() || (ServicesAreRunning(app) && SceneLoader::Instance()->IsReplacing());
}

void StartEmpty(App& app) {
  if (ServicesAreRunning(app)) return;
  app.stage.scenes.LoadNow(scene::kUtility, [](Node& root) { BuildUtilityScene(root, Launch::kNothing); });
}

int Coins(App& app) { return ServicesAreRunning(app) ? CoinSystem::Instance()->GetBalance() : 0; }

int Xp(App& app) { return ServicesAreRunning(app) ? XP_System::Instance()->XP_Point : 0; }

void SetCoins(App&, int coins) {
  CoinSystem::Instance()->SetBalance(coins);
  // Announces the balance as if it had just been read, so that listeners take up the new value.
  PlayfabVirtualCurrency::Instance()->balanceRead.Raise();
}

void SetXp(App&, int xp) {
  XP_System& experience = *XP_System::Instance();
  experience.XP_Point = xp;
  // Save writes XP_Point, so it has to follow the assignment; the signal comes after both.
  experience.Save();
  experience.OnXPUpdateAction.Raise();
}

void SetOnline(App& app, bool online) { app.online.connector->SetEnabled(online); }

}  // namespace orlimar::controls
