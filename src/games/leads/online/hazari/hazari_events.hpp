#pragma once

#include "games/leads/online/mp_events.hpp"

namespace orlimar::leads {

// The analytics of one online Hazari match, which starts with the table. All numbers go by view position.
class HazariMpEventHelper : public MpEvents {
 public:
  static constexpr char MATCH_START[] = "hazari_match_start";
  static constexpr char MATCH_COMPLETE[] = "hazari_match_complete";
  static constexpr char ROUND_START[] = "hazari_round_start";
  static constexpr char ROUND_COMPLETE[] = "hazari_round_complete";

  explicit HazariMpEventHelper(Node& node);

  void MatchStartEvent() const { SendMatchStart(MATCH_START); }
  // Also starts the dealt hands of the next deal from the first slot.
  void RoundStartEvent();
  // With the running totals.
  void RoundEndEvent(const PerSeat<int>& totals);
  // `ranking` lists the view positions from first to last, since ties go by seat number.
  void MatchCompleteEvent(const PerSeat<int>& scores, const std::vector<int>& ranking) const;

 private:
  void Start() override;

  const WallTime matchStartTime;
  int roundCounter = 0;
  PerSeat<int> playerScores{};
};

}  // namespace orlimar::leads
