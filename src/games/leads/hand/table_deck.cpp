/*
 * Makes the Hazari deck and gives it two functions instead of values, so that the deck can ask for
 * the facts of a deal when it needs them and can clear the first-launch flag itself.
 */
#include "games/leads/hand/table_deck.hpp"

#include "account/xp/xp_system.hpp"
#include "rules/leads/lead_decks.hpp"
#include "services/profiles/game_profiles.hpp"
#include "services/scenes/scene_loader.hpp"

namespace orlimar::leads {
namespace {

DealFacts CurrentDealFacts() {
  // The profile may be null; the table then counts as unpaid, as with an entry cost of 0.
  const GameProfile* profile = GameProfileSystem::Instance()->GetCurrentGameProfile();
  return {.isFirstLaunch = SceneLoader::Instance()->IsFirstLaunch,
          .isFirstMatch = XP_System::Instance()->IsFirstMatch(),
          .isPaidTable = profile && profile->entryCost != 0};
}

void EndFirstLaunch() {
  if (const auto loader = SceneLoader::Instance()) loader->IsFirstLaunch = false;
}

}  // namespace

std::unique_ptr<Deck> MakeHazariDeck(Random& random) {
  return std::make_unique<HazariDeck>(random, CurrentDealFacts, EndFirstLaunch);
}

}  // namespace orlimar::leads
