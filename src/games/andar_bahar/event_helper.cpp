/*
 * Reports a match's start and end to analytics, tied together by one identifier. The start creates
 * the identifier and the end sends it again with the person's two recorded choices.
 */
#include "games/andar_bahar/event_helper.hpp"

#include "account/coins/coin_system.hpp"
#include "base/guid.hpp"
#include "games/andar_bahar/view/side_look.hpp"
#include "services/analytics/analytics_manager.hpp"

namespace orlimar::andar_bahar {
namespace {

// No bet is reported as the selection "skip" with a bid of 0, while a bet of 1000 gives its side's
// key and 1000.
std::string SelectionOf(std::optional<Bet> bet) { return bet ? kSideLooks[bet->side].key : "skip"; }
int BidOf(std::optional<Bet> bet) { return bet ? bet->amount : 0; }

}  // namespace

std::string AndarBaharEventHelper::GetUniqueId() { return NewGuid(); }

void AndarBaharEventHelper::MatchStartEvent() {
  uniqueGameId = GetUniqueId();
  LogEvent(EventName::MATCH_START, {{"match_id", uniqueGameId}, {"total_coin", CoinSystem::Instance()->GetBalance()}});
}

void AndarBaharEventHelper::MatchCompleteEvent(bool win) const {
  // An empty identifier means no start was reported, so the end would have nothing to refer to.
  if (uniqueGameId.empty()) return;
  LogEvent(EventName::MATCH_COMPLETE, {{"match_id", uniqueGameId},
                                       {"selection_1", SelectionOf(one)},
                                       {"bid_1", BidOf(one)},
                                       {"selection_2", SelectionOf(two)},
                                       {"bid_2", BidOf(two)},
                                       {"status", win ? "win" : "lose"}});
}

}  // namespace orlimar::andar_bahar
