#pragma once

#include "games/leads/online/game_simulator.hpp"
#include "games/leads/online/nine_card/nine_card_ui_manager.hpp"

namespace orlimar::leads {

// A record is a whole match, and names its winner by the leads won.
class NinecardSimulator : public GameSimulator {
 public:
  NinecardSimulator(Node& node, const OnlineTable& table, OnlinePlayerPool& pool, NinecardMpUiManager& screen,
                    NinecardMpEventHandler& analytics)
      : GameSimulator(node, table, pool, screen, analytics), screen(screen), analytics(analytics) {}

 private:
  void ScoreLead(const LeadRecord& lead, int leadIndex, int winner) override;
  Routine CloseReplay(GameRecord gameData) override;
  void TimeOut() override { GoBackToLobby(); }

  NinecardMpUiManager& screen;
  NinecardMpEventHandler& analytics;
};

}  // namespace orlimar::leads
