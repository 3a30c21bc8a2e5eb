/*
 * Swaps the one table, lobby or match-making scene for another behind the loading screen. Each
 * accepted request stops the running routine and starts a new one, which waits for scene
 * operations still under way, unloads the swappable scene it finds, loads the wanted one and then
 * raises OnSceneReplace. The LoadingScreen singleton has to exist before a replacement runs. A
 * stopped routine raises nothing, but the name it unloaded is kept for its successor.
 */
#include "services/scenes/scene_loader.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/stage.hpp"
#include "engine/ui/widgets.hpp"
#include "platform/device/preferences.hpp"
#include "services/language/language_selection.hpp"
#include "services/scenes/loading_screen.hpp"

namespace orlimar {
namespace {

constexpr float kSettleSeconds = 0.75f;
constexpr float kUnloadShare = 0.5f;

}  // namespace

// The backdrop lies under the swappable scene, and is drawn only while there is none.
SceneLoader::SceneLoader(Node& node, bool launches)
    : Singleton(node), launches(launches), backdrop(AddBackground(node)) {
  backdrop.SetName("backdrop");
  // A process that was killed has left it behind.
  Use<Preferences>().DeleteKey(kProfileSyncDoneKey);
  GetStage().scenes.building.Connect(*this, [](Node& root) {
    if (scene::IsSwappable(root.Name())) root.AddComponent<LanguageSelectionScript>();
  });
}

void SceneLoader::Start() {
  if (!launches) return;
  auto& preferences = Use<Preferences>();
  // Read before the key is written, so that only a start without the key opens the table.
  IsFirstLaunch = !preferences.HasKey(kFirstLaunchKey);
  preferences.SetInt(kFirstLaunchKey, 1);
  // Both are forced, since no swappable scene need be shown yet and Request would turn down an
  // unforced one.
  IsFirstLaunch ? LoadGameScene(scene::kHazariOffline, true) : LoadMainMenu(true);
}

void SceneLoader::OnDestroy() {
  OnSceneReplace.Clear();
  Use<Preferences>().DeleteKey(kProfileSyncDoneKey);
}

void SceneLoader::ReloadCurrentGameScene() {
  if (const std::string shown = ShownScene(); scene::IsTable(shown)) Request(shown, false, true);
}

int SceneLoader::GetLoadCountByScene(const std::string& sceneName) const {
  const auto found = sceneLoadCounter.find(sceneName);
  return found == sceneLoadCounter.end() ? 0 : found->second;
}

std::string SceneLoader::ShownScene() const {
  for (const std::string& name : GetStage().scenes.LoadedNames()) {
    if (scene::IsSwappable(name)) return name;
  }
  return {};
}

void SceneLoader::Request(const std::string& sceneToLoad, bool forceLoad, bool showLoadingImage) {
  currentSceneName = sceneToLoad;
  if (Trim(sceneToLoad).empty()) return LogError("SceneLoader: SceneToLoad is not valid");
  if (!forceLoad && !IsReplacing() && ShownScene().empty()) return LogError("SceneLoader: SceneToUnload is not valid");
  if (!scene::IsSwappable(sceneToLoad) || !GetStage().scenes.IsRegistered(sceneToLoad)) {
    return LogError("SceneLoader: there is no scene named {} to show", sceneToLoad);
  }
  // The lesson belongs to the table that the first launch opens: any later request leaves that table or forestalls it.
  if (!sceneLoadCounter.empty()) IsFirstLaunch = false;
  // Counts accepted requests, not finished loads: asking twice for a scene before it appears gives
  // 2.
  ++sceneLoadCounter[sceneToLoad];
  replacement.Stop();
  replacement = StartRoutine(Replace(sceneToLoad, showLoadingImage));
}

// The name is taken by value because the routine can outlive the caller's string across its waits;
// LoadMainMenu, for one, passes a temporary.
Routine SceneLoader::Replace(std::string sceneToLoad, bool showLoadingImage) {
  Scenes& scenes = GetStage().scenes;
  LoadingScreen& screen = *LoadingScreen::Instance();
  screen.ResetProgress();
  const float fadeIn = screen.TransitIn(-1, nullptr, showLoadingImage);
  co_await Seconds(fadeIn);
  screen.ToggleProgressBar(true);

  // What a replacement that was stopped had begun goes on by itself, and decides what there is to unload.
  while (scenes.IsBusy()) co_await NextFrame();
  backdrop.SetActive(true);
  float progress = 0;
  // Looked up afresh each round, since a stopped replacement may have left its own scene loaded.
  while (!ShownScene().empty()) {
    lastUnloaded = ShownScene();
    const SceneOperation unloading = scenes.Unload(lastUnloaded);
    co_await Follow(unloading, 0, kUnloadShare);
    progress = kUnloadShare;
  }
  const SceneOperation loading = scenes.Load(sceneToLoad, LoadMode::kAdditive);
  // After an unload the load fills the second half, so 40% done means 0.5 + 0.5 * 0.4 = 0.7; with
  // nothing unloaded it means 0.4.
  co_await Follow(loading, progress, 1);
  backdrop.SetActive(false);
  // Follow stops as soon as the operation is done, without a last step to its end value, so the
  // bar is filled here.
  screen.SetProgress(1);
  co_await Seconds(kSettleSeconds);

  screen.ToggleProgressBar(false);
  const float fadeOut = screen.TransitOut(-1, nullptr, showLoadingImage);
  co_await Seconds(fadeOut);
  const std::string unloaded = std::exchange(lastUnloaded, {});
  OnSceneReplace.Raise(unloaded, sceneToLoad);
}

Routine SceneLoader::Follow(SceneOperation operation, float from, float to) {
  while (!operation.IsDone()) {
    LoadingScreen::Instance()->SetProgress(Lerp(from, to, operation.Progress()));
    co_await NextFrame();
  }
}

}  // namespace orlimar
