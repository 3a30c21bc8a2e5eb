/*
 * Ties a table's parts together when its scene starts and owns the deck they use. Start prepares
 * the deck, has the pool create the seats and then gives both to the controller, which deals at
 * once. LogMatchEvent finds the prefix through the singleton, so other code can log without a
 * reference to the manager.
 */
#include "kit/match/game_manager.hpp"

#include "base/log.hpp"
#include "kit/match/game_analytics.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {

GameManager::GameManager(Node& node, std::unique_ptr<Deck> deck, PlayerPool& playerPool, GameController& gameController,
                         std::string analyticsPrefix)
    : Singleton(node),
      AnalyticsPrefix(std::move(analyticsPrefix)),
      deck(std::move(deck)),
      playerPool(playerPool),
      gameController(gameController) {
  LogDebug("GameManager has awaken :D");
}

void GameManager::Start() {
  deck->Init();
  playerPool.InitAllPlayers();
  // The controller takes a copy of the seat list, so every seat must be enrolled by now.
  gameController.Init(playerPool.GetPlayers(), *deck);
}

void GameManager::Restart() {
  LogDebug("Restarting game : game manager");
  SceneLoader::Instance()->ReloadCurrentGameScene();
  const GameProfile* profile = GameProfileSystem::Instance()->GetCurrentGameProfile();
  const bool practice = profile && profile->entryCost == 0;
  LogMatchEvent(practice ? AnalyticsEventNames::PRACTICE_MATCH_RESTART : AnalyticsEventNames::MATCH_RESTART);
  gameController.RemoveSavedGameData();
}

void LogMatchEvent(const std::string& suffix) {
  const auto manager = GameManager::Instance();
  GameAnalytics::LogEvents((manager ? manager->AnalyticsPrefix : "") + suffix);
}

}  // namespace orlimar
