/*
 * Assembles the two offline scenes by adding components to the root. The steps build on one
 * another: first the table, then the dealer, then the scoreboard that asks it for deals, then the
 * loop that reports to the scoreboard. After these, a dressed table gets its dressing and a plain
 * one its analytics component.
 */
#include "games/leads/offline/offline_scenes.hpp"

#include "games/leads/dressing/dressing.hpp"
#include "games/leads/hand/table_deck.hpp"
#include "games/leads/offline/hazari_scoreboard.hpp"
#include "games/leads/offline/match_events.hpp"
#include "games/leads/offline/match_loop.hpp"
#include "games/leads/offline/nine_card_scoreboard.hpp"
#include "games/leads/offline/offline_ui_manager.hpp"
#include "games/leads/offline/tutorial.hpp"
#include "rules/leads/lead_decks.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar {

using namespace leads;

void BuildHazariOfflineScene(Node& root) {
  // The flag is copied into the table here, so the scene still counts as a first launch after
  // EndFirstLaunch has cleared the loader's.
  const OfflineTable table = BuildOfflineTable(root, kOfflineHazari, SceneLoader::Instance()->IsFirstLaunch);
  root.AddComponent<OfflineUiManager>(table);
  auto& game = root.AddComponent<OfflineGame>(table, MakeHazariDeck(root.GetRandom()));
  auto& scoreboard = root.AddComponent<HazariOfflineScoreboard>(table, game);
  auto& loop = root.AddComponent<MatchLoop>(table, scoreboard);
  if (table.isDressed) AddHazariDressing(table, loop, scoreboard);
  if (table.isFirstLaunch) root.AddComponent<HazariOfflineTutorialManager>(table, game);
  if (!table.isDressed) root.AddComponent<HazariOfflineGameEvent>();
}

void BuildNineCardOfflineScene(Node& root) {
  // Nine Card has no teaching match, so the loader's first-launch flag is not read.
  const OfflineTable table = BuildOfflineTable(root, kOfflineNineCard, false);
  root.AddComponent<OfflineUiManager>(table);
  auto& game = root.AddComponent<OfflineGame>(table, std::make_unique<NineCardDeck>(root.GetRandom()));
  auto& scoreboard = root.AddComponent<NinecardOfflineScoreboard>(table, game);
  auto& loop = root.AddComponent<MatchLoop>(table, scoreboard);
  if (table.isDressed) AddNineCardDressing(table, loop, scoreboard);
  if (!table.isDressed) root.AddComponent<NinecardOfflineMatchEvent>(table.playerHand);
}

}  // namespace orlimar
