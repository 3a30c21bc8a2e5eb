#pragma once

#include "games/leads/hand/bulb_row.hpp"
#include "games/leads/hand/match_banners.hpp"
#include "games/leads/offline/offline_scoreboard.hpp"
#include "games/leads/offline/win_or_lose_panel.hpp"

namespace orlimar::leads {

// Nine Card's bulbs and results. A match is one deal, and matches follow one another, each after a countdown.
class NinecardOfflineScoreboard : public OfflineScoreboard {
 public:
  NinecardOfflineScoreboard(Node& node, const OfflineTable& table, OfflineGame& game);

  void SetPlayerScoreInGameUi(int seat, int lead) override;
  Routine CloseDeal(int lastWinner, bool isAdvertDue) override;

  // For the dressing. A match starts, after so many draws in a row; a seat has won one.
  Signal<int> feeDue, matchWon;

 private:
  void FirstMatchStart(std::function<void()> dealIn);
  Routine CountDownToFirstMatch(std::function<void()> dealIn);
  void ResetScoreInUi();
  void ShowWinner();
  void MatchWinAnim(int winner);
  Routine MatchDrawAnim();
  void StartAnotherMatch();
  // Ignored while a countdown runs.
  void NextMatchStart();
  Routine CountDownToNextMatch();

  PerSeat<Handle<BulbRow>> bulbs;
  MatchDrawPanel& drawBanner;
  MatchCountdown& countdown;
  NinecardOfflineWinOrLosePanel& panel;
  RoutineHandle nextMatch;
  bool IsMatchDraw = false;
  int matchDrawCounter = 0;
  bool firstMatchStart = false;
};

}  // namespace orlimar::leads
