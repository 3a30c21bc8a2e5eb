/*
 * Defines the constants that tell the Hazari and Nine Card offline tables apart, and works out
 * what a table costs. costField points to a member of GameProfile, so Cost needs no branch on the
 * game while it reads a different field of the current profile for each.
 */
#include "games/leads/offline/offline_description.hpp"

#include "account/session.hpp"

namespace orlimar::leads {

const OfflineDescription kOfflineHazari{.rules = kHazari,
                                        .title = "Hazari",
                                        .gameType = GameType::HAZARI,
                                        .costField = &GameProfile::entryCost,
                                        .presence = StatusType::GAME_PLAY_HAZARI_OFFLINE,
                                        .activity = activity::kHazariOffline,
                                        .dealsPerAdvert = 3,
                                        .matchStartEvent = "hazari_match_start",
                                        .startArena = "random arena"};

const OfflineDescription kOfflineNineCard{.rules = kNineCard,
                                          .title = "Nine Card",
                                          .gameType = GameType::NINE_CARD,
                                          .costField = &GameProfile::perHandCost,
                                          .presence = StatusType::GAME_PLAY_NINE_CARD_OFFLINE,
                                          .activity = activity::kNineCardOffline,
                                          .dealsPerAdvert = 4,
                                          .matchStartEvent = "ninecard_match_start",
                                          .startArena = "random_arena"};

// With an entryCost of 500 and a perHandCost of 20, the Hazari table costs 500 and the Nine Card
// one 20. Without a current profile the cost is 0, and BuildOfflineTable makes the table plain.
int OfflineDescription::Cost() const {
  const GameProfile* profile = GameProfileSystem::Instance()->GetCurrentGameProfile();
  return profile ? profile->*costField : 0;
}

}  // namespace orlimar::leads
