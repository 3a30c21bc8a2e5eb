#pragma once

#include <map>
#include <string>

#include "base/signal.hpp"
#include "engine/scenes.hpp"
#include "services/scenes/scene_names.hpp"

namespace orlimar {

// Every change of scene. A request takes over from one that is under way, at whatever step that is. One that cannot be
// met is logged as an error and disturbs nothing. When it starts it opens the tutorial table or the lobby.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  static constexpr char kFirstLaunchKey[] = "OrlimarFirstLaunch";
  // The lobby's mark that the profile was synchronised in this run.
  static constexpr char kProfileSyncDoneKey[] = "ProfileSyncDone";

  // Unless it `launches`, it opens no scene by itself.
  explicit SceneLoader(Node& node, bool launches = true);

  // Only a forced request may come while no scene is shown or on its way.
  void LoadMainMenu(bool forceLoad = false) { Request(scene::kLobby, forceLoad, true); }
  void LoadGameScene(const std::string& sceneName, bool isForced = false) { Request(sceneName, isForced, true); }
  // Without the loading picture.
  void LoadGameSceneForOffline(const std::string& sceneName, bool isForced = false) {
    Request(sceneName, isForced, false);
  }
  void LoadMatchMakingScene(const std::string& sceneName = scene::kMatchMaking) { Request(sceneName, false, true); }
  // Nothing happens unless a table is shown.
  void ReloadCurrentGameScene();

  int GetLoadCountByScene(const std::string& sceneName) const;
  // The scene last asked for, which may not be loaded yet.
  const std::string& GetCurrentSceneName() const { return currentSceneName; }
  // The swappable scene that is loaded now, or the empty text.
  std::string ShownScene() const;
  bool IsReplacing() const { return replacement.IsRunning(); }

  // On the very first run, until the tutorial table ends or another scene is asked for.
  bool IsFirstLaunch = false;
  // The unloaded and the loaded scene, once the loading screen is down.
  Signal<const std::string&, const std::string&> OnSceneReplace;

 private:
  void Start() override;
  void OnDestroy() override;

  void Request(const std::string& sceneToLoad, bool forceLoad, bool showLoadingImage);
  Routine Replace(std::string sceneToLoad, bool showLoadingImage);
  // Moves the bar from one value to the other as the operation goes on.
  static Routine Follow(SceneOperation operation, float from, float to);

  const bool launches;
  Node& backdrop;
  RoutineHandle replacement;
  std::string currentSceneName;
  std::string lastUnloaded;
  std::map<std::string, int> sceneLoadCounter;
};

}  // namespace orlimar
