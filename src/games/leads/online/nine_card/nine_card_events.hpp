#pragma once

#include "games/leads/online/mp_events.hpp"

namespace orlimar::leads {

// The analytics of a Nine Card room's matches. Their id is the room's, which the master renews.
class NinecardMpEventHandler : public MpEvents {
 public:
  static constexpr char MATCH_START[] = "ninecard_match_start";
  static constexpr char MATCH_COMPLETE[] = "ninecard_match_complete";
  static constexpr char MATCH_DRAW[] = "ninecard_match_draw";

  explicit NinecardMpEventHandler(Node& node) : MpEvents(node, kOnlineNineCard, {25, 50, 100, 250, 500}) {}

  // Nothing is sent for a match without an id.
  void MatchStartEvent();
  // With the leads won, by view position.
  void MatchCompleteEvent(const PerSeat<int>& scores) const;
  void MatchDrawEvent();
  // Only the master's call has any effect.
  void GenerateUniqueMatchId();

 private:
  void Start() override { GenerateUniqueMatchId(); }
};

}  // namespace orlimar::leads
