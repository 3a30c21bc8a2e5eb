/*
 * Sends the start, completion and draw events of Nine Card matches and lets the room's master
 * publish a new match id, which each client reads back from the room's properties.
 */
#include "games/leads/online/nine_card/nine_card_events.hpp"

#include "base/guid.hpp"
#include "platform/rooms/room_client.hpp"

namespace orlimar::leads {

void NinecardMpEventHandler::MatchStartEvent() {
  // Read again for each match, as the master may have renewed the id since the last one.
  ReadMatchId();
  if (!uniqueGameId.empty()) SendMatchStart(MATCH_START);
}

void NinecardMpEventHandler::MatchCompleteEvent(const PerSeat<int>& scores) const {
  ParamPairs params{MatchId(), RealPlayerCount()};
  AddPerPlayer(params, "Score", scores);
  AddCardTexts(params);
  LogEvent(MATCH_COMPLETE, params);
}

void NinecardMpEventHandler::MatchDrawEvent() {
  ReadMatchId();
  LogEvent(MATCH_DRAW, ParamPairs{MatchId()});
}

void NinecardMpEventHandler::GenerateUniqueMatchId() {
  if (IsMaster()) Use<RoomClient>().SetProperties({{kRoomIdProperty, NewGuid()}});
}

}  // namespace orlimar::leads
