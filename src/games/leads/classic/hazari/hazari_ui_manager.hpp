#pragma once

#include "games/leads/classic/classic_ui_manager.hpp"
#include "games/leads/classic/hazari/hazari_exit_panel.hpp"
#include "games/leads/classic/hazari/hazari_score_card.hpp"
#include "games/leads/classic/hazari/hazari_scores.hpp"
#include "games/leads/classic/hazari/hazari_winnings.hpp"

namespace orlimar::leads {

// The classic Hazari table's controller: the results of leads, deals and the match, and what they cost and pay.
class HazariUiManager : public Singleton<HazariUiManager, ClassicUiManager> {
 public:
  HazariUiManager(Node& root, const ClassicTable& table);

  // `callback` runs once the lead's cards have been taken away.
  void ShowWinnerOfCurrentRound(const LeadResult& result, Action callback);
  // `callback` runs when the player goes on; at game over at once, after the prize has been paid.
  void ShowScoreCardAfterAllRound(const std::vector<int>& totals, Action callback);
  // The totals so far, unless the card is open or due.
  void ShowScoreCardInGame();

  HazariScores scores;

 private:
  void Start() override;
  void OnBackBtnPress() override;
  void OnBackButtonAction() override;
  void GrantReward(Action callback) override;

  void WireScoreCard();
  void ShowWindowAfterDelay(float delay);
  void HideScoreCard();
  // Pays and reports. True if the player has won.
  bool EndMatch(const std::vector<int>& totals);
  void PrepAndLaunchNewGame();
  void LeaveAtCost();

  const int coinAmount;
  HazariWinnings& winnings;
  HazariScoreCardUI& scoreCard;
  HazariExitPanel ExitPanel;
  // Set from the end of a deal until the player goes on.
  Action nextDeal;
  bool matchOver = false;
  RoutineHandle cardOpening;
};

}  // namespace orlimar::leads
