#pragma once

#include "games/leads/offline/auto_deal.hpp"
#include "games/leads/offline/offline_scoreboard.hpp"
#include "rules/leads/judging.hpp"

namespace orlimar::leads {

// Plays the leads of each deal on a fixed timetable, judges them and reports to the scoreboard.
class MatchLoop : public Component {
 public:
  MatchLoop(Node& node, const OfflineTable& table, OfflineScoreboard& scoreboard);

  // Plays the deal on the table, unless it is being played already. The player's hand has to be ready. At a plain table
  // the Play button calls it.
  void StartPlay();

 private:
  Routine PlayCard();
  Routine PlayLead(int lead);
  LeadResult JudgePlayedGroups(const std::vector<int>& playingOrder) const;
  void ShowWinner(const LeadResult& result, int lead);
  bool IsAdvertDue() const;

  const OfflineTable table;
  OfflineScoreboard& scoreboard;
  AutoDeal& autoDeal;
  RoutineHandle playing;
  // Leads next, also across deals and matches.
  int winnerPlayerIndex = kOwnSeat;
  int roundCount = 0;
};

using HazariOfflinePlayerUserInput = MatchLoop;
using NinecardOfflinePlayerUserInput = MatchLoop;

}  // namespace orlimar::leads
