/*
 * Reports a Hazari match to analytics as a start, a pair of events for each round and a final
 * summary. Round points are worked out from the running totals kept here, so each round's end must
 * be reported once and in order.
 */
#include "games/leads/online/hazari/hazari_events.hpp"

#include "rules/leads/standings.hpp"

namespace orlimar::leads {
namespace {

// Turns a ranking, which lists seats from its first place on, into a position for each seat.
PerSeat<int> Positions(const std::vector<int>& ranking) {
  PerSeat<int> positions{};
  for (int view = 0; view < kSeatCount; ++view) positions[view] = GetPlayerPosition(ranking, view);
  return positions;
}

}  // namespace

HazariMpEventHelper::HazariMpEventHelper(Node& node)
    : MpEvents(node, kOnlineHazari, {500, 1000, 2500, 5000, 10000}), matchStartTime(Use<Clock>().Now()) {}

void HazariMpEventHelper::Start() {
  ReadMatchId();
  MatchStartEvent();
}

void HazariMpEventHelper::RoundStartEvent() {
  ParamPairs params{MatchId(), {"roundCount", roundCounter}};
  AddCardTexts(params);
  LogEvent(ROUND_START, params);
  RestartDealtSlots();
}

void HazariMpEventHelper::RoundEndEvent(const PerSeat<int>& totals) {
  PerSeat<int> playerRoundPoint{};
  // A seat that goes from 180 to 250 made 70 this round. The old totals must be read before the
  // next line replaces them.
  for (int view = 0; view < kSeatCount; ++view) playerRoundPoint[view] = totals[view] - playerScores[view];
  playerScores = totals;

  // Raised after use, so a round's start and end carry the same number.
  ParamPairs params{MatchId(), {"roundCount", roundCounter++}};
  AddPerPlayer(params, "TotalPoint", totals);
  AddPerPlayer(params, "RoundPoint", playerRoundPoint);
  AddPerPlayer(params, "Position", Positions(RankSeats(totals)));
  LogEvent(ROUND_COMPLETE, params);
}

void HazariMpEventHelper::MatchCompleteEvent(const PerSeat<int>& scores, const std::vector<int>& ranking) const {
  ParamPairs params{MatchId(), RealPlayerCount(), {"session_time", SessionTime(Use<Clock>(), matchStartTime)}};
  AddPerPlayer(params, "Score", scores);
  AddPerPlayer(params, "Position", Positions(ranking));
  LogEvent(MATCH_COMPLETE, params);
}

}  // namespace orlimar::leads
