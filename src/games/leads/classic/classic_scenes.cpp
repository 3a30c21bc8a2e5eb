/*
 * Assembles the two classic scenes on a root node: first the visible table, then the UI manager,
 * the round and game that use it, the player pool and controller, and finally the GameManager with
 * its deck. Each part receives references to those built before it, so the order of the lines
 * follows their dependencies.
 */
#include "games/leads/classic/classic_scenes.hpp"

#include "games/leads/classic/cards/classic_menu_items.hpp"
#include "games/leads/classic/hazari/hazari_match.hpp"
#include "games/leads/classic/nine_card/nine_card_match.hpp"
#include "games/leads/hand/table_deck.hpp"
#include "kit/match/game_manager.hpp"
#include "rules/leads/lead_decks.hpp"

namespace orlimar {

using namespace leads;

// In both, the GameManager comes last: it deals as it starts, when all the rest has to be ready.

void BuildHazariClassicScene(Node& root) {
  const ClassicTable table = BuildClassicTable(root, kClassicHazari);
  auto& ui = root.AddComponent<HazariUiManager>(table);
  // The round is an argument here, so it is built and added to the root before the game is.
  auto& game = root.AddComponent<HazariGame>(ui, root.AddComponent<HazariRound>(ui));
  AddClassicMenuItems(table.cards, ui.menu);
  auto& players = root.AddComponent<HazariPlayerPool>(table);
  auto& controller = root.AddComponent<HazariGameController>(game, table);
  root.AddComponent<GameManager>(MakeHazariDeck(root.GetRandom()), players, controller, table.description.prefix);
}

void BuildNineCardClassicScene(Node& root) {
  const ClassicTable table = BuildClassicTable(root, kClassicNineCard);
  auto& ui = root.AddComponent<NineCardUiManager>(table);
  auto& game = root.AddComponent<NineCardGame>(ui, root.AddComponent<NineCardRound>(ui));
  // The id is read through the reference when the menu asks for it, not copied while the scene is
  // built.
  AddClassicMenuItems(table.cards, ui.menu, [&game] { return game.uniqueId; });
  auto& players = root.AddComponent<NineCardPlayerPool>(table);
  auto& controller = root.AddComponent<NineCardGameController>(game, table);
  root.AddComponent<GameManager>(std::make_unique<NineCardDeck>(root.GetRandom()), players, controller,
                                 table.description.prefix);
}

}  // namespace orlimar
