/*
 * Pairs each scene name with the function that builds that scene on a root node. The builders come
 * from the app, the games, the lobby and matchmaking, and this is where they meet the names in
 * scene_names.hpp. A new scene needs its header included here and a line in RegisterScenes.
 */
#include "app/scenes.hpp"

#include "app/utility_scene.hpp"
#include "games/andar_bahar/andar_bahar_scene.hpp"
#include "games/leads/classic/classic_scenes.hpp"
#include "games/leads/offline/offline_scenes.hpp"
#include "games/leads/online/online_scenes.hpp"
#include "games/poker/poker_scene.hpp"
#include "games/rummy/rummy_scene.hpp"
#include "games/teen_patti/teen_patti_scene.hpp"
#include "lobby/lobby_scene.hpp"
#include "matchmaking/matchmaking_scene.hpp"
#include "services/scenes/scene_names.hpp"
#include "services/scenes/splash.hpp"

namespace orlimar {

// Every scene of the app, a line each.
void RegisterScenes(Scenes& scenes) {
  scenes.Register(scene::kSplash, BuildSplashScene);
  // This builder takes a second argument, so a lambda supplies it. With kFirstScene the scene
  // loader is told to open a first scene by itself, which a script that builds the utility scene
  // with kNothing does without.
  scenes.Register(scene::kUtility, [](Node& root) { BuildUtilityScene(root, Launch::kFirstScene); });
  scenes.Register(scene::kHazariClassic, BuildHazariClassicScene);
  scenes.Register(scene::kNineCardClassic, BuildNineCardClassicScene);
  scenes.Register(scene::kHazariOffline, BuildHazariOfflineScene);
  scenes.Register(scene::kNineCardOffline, BuildNineCardOfflineScene);
  scenes.Register(scene::kRummy, BuildRummyScene);
  scenes.Register(scene::kAndarBahar, andar_bahar::BuildAndarBaharScene);
  scenes.Register(scene::kHazariOnline, BuildHazariOnlineScene);
  scenes.Register(scene::kNineCardOnline, BuildNineCardOnlineScene);
  scenes.Register(scene::kTeenPatti, teen_patti::BuildTeenPattiScene);
  scenes.Register(scene::kLobby, BuildLobbyScene);
  scenes.Register(scene::kMatchMaking, BuildMatchMakingScene);
  scenes.Register(scene::kPoker, BuildPokerScene);
}

}  // namespace orlimar
