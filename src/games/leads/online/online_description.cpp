/*
 * Describes the two online games, each with its configuration, rules, title and status values, so
 * that the shared table code can work from either. The analytics keep a reference to these
 * objects, which live as long as the program.
 */
#include "games/leads/online/online_description.hpp"

#include "account/session.hpp"

namespace orlimar::leads {

const OnlineDescription kOnlineHazari{.config = ConfigOf(GameType::HAZARI),
                                      .rules = kHazari,
                                      .title = "Hazari",
                                      .presence = StatusType::GAME_PLAY_HAZARI_ONLINE,
                                      .activity = activity::kHazariOnline};

const OnlineDescription kOnlineNineCard{.config = ConfigOf(GameType::NINE_CARD),
                                        .rules = kNineCard,
                                        .title = "Nine Card",
                                        .presence = StatusType::GAME_PLAY_NINE_CARD_ONLINE,
                                        .activity = activity::kNineCardOnline};

// Looked up in the current game profile on each call and not stored, so a change of profile
// changes the result.
int OnlineDescription::Cost() const { return config.CostOf(GameProfileSystem::Instance()->GetCurrentGameProfile()); }

}  // namespace orlimar::leads
