#pragma once

#include "games/leads/classic/hazari/hazari_ui_manager.hpp"
#include "games/leads/classic/match/classic_match.hpp"

namespace orlimar::leads {

class HazariRound : public ClassicRound {
 public:
  HazariRound(Node& node, HazariUiManager& ui) : ClassicRound(node, ui.table), ui(ui) {}

 private:
  void onAllHandCompleted() override;
  LeadResult Judge() const override;
  void ShowResult(const LeadResult& result) override;

  HazariUiManager& ui;
};

// One deal of four leads. It keeps the match's totals.
class HazariGame : public Singleton<HazariGame, ClassicGame> {
 public:
  HazariGame(Node& node, HazariUiManager& ui, Round& round);

  const std::string uniqueMatchId;
  // "Practice" or "NotPractice".
  const std::string gameType;

 private:
  void Start() override { LeaveCrumb(*this, "Hazari Game Start"); }
  void OnGameInitialized() override;
  void OnPlayPressed() override;
  std::map<int, int> CalculateScore(const std::vector<RoundData>& allRoundDatas) override;
  void SaveNames();
  void ShowScoreboard(Callback callback) override;

  HazariUiManager& ui;
  std::map<int, int> playerScoreTab{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
};

// The match, which ends after the deal in which a seat reaches a thousand.
class HazariGameController : public ClassicGameController {
 public:
  using ClassicGameController::ClassicGameController;

 protected:
  bool ProceedToNextGame() override;
  void FinalScoreCalculation() override;

 private:
  static void LogResultToFirebase(bool hasWon, int gameDataCount);
};

}  // namespace orlimar::leads
