#pragma once

#include "games/leads/online/game_simulator.hpp"
#include "games/leads/online/hazari/hazari_ui_manager.hpp"

namespace orlimar::leads {

// A record is one deal of the match. Its points are added up for show; the server's own totals end the match.
class HazariSimulator : public GameSimulator {
 public:
  HazariSimulator(Node& node, const OnlineTable& table, OnlinePlayerPool& pool, HazariMpUiManager& screen,
                  HazariMpEventHelper& analytics)
      : GameSimulator(node, table, pool, screen, analytics), screen(screen), analytics(analytics) {}

  void FinalScore(const PerSeat<int>& totals) override;

 private:
  void OpenReplay() override { analytics.RoundStartEvent(); }
  void ScoreLead(const LeadRecord& lead, int leadIndex, int winner) override;
  Routine CloseReplay(GameRecord gameData) override;
  void TimeOut() override;

  HazariMpUiManager& screen;
  HazariMpEventHelper& analytics;
};

}  // namespace orlimar::leads
