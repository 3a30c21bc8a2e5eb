#pragma once

#include "games/leads/classic/match/classic_match.hpp"
#include "games/leads/classic/nine_card/nine_card_ui_manager.hpp"

namespace orlimar::leads {

class NineCardRound : public ClassicRound {
 public:
  NineCardRound(Node& node, NineCardUiManager& ui) : ClassicRound(node, ui.table), ui(ui) {}

 private:
  void ShowResult(const LeadResult& result) override;

  NineCardUiManager& ui;
};

// One game: a stake, a deal and three leads.
class NineCardGame : public Singleton<NineCardGame, ClassicGame> {
 public:
  NineCardGame(Node& node, NineCardUiManager& ui, Round& round);

  // Names the game in analytics events.
  int uniqueId = 0;

 private:
  void OnGameInitialized() override;
  std::map<int, int> CalculateScore(const std::vector<RoundData>& allRoundDatas) override;
  void Celebrate(int winner);
  void SendingDistributedCardEvent();
  void ShowScoreboard(Callback callback) override;
  void RenewId();

  NineCardUiManager& ui;
};

// The match, which goes on for as long as the player stays.
class NineCardGameController : public ClassicGameController {
 public:
  using ClassicGameController::ClassicGameController;

 private:
  bool ProceedToNextGame() override {
    gameDatas.clear();
    return true;
  }
  void FinalScoreCalculation() override {}
};

}  // namespace orlimar::leads
