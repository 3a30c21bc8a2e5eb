#pragma once

#include "games/teen_patti/match/game.hpp"
#include "kit/match/game_controller.hpp"

namespace orlimar::teen_patti {

// Sets the table up, and leads from each hand through the boot to the next. There is no last hand.
class TeenPattieGameController : public GameController {
 public:
  TeenPattieGameController(Node& node, TeenPattieUIManager& ui, TeenPattieGame& game, TeenPattieRound& round,
                           TeenPattieCallSystem& calls);

  std::vector<TeenPattiePlayer*> GetPlayerList() const;

 private:
  void OnGameControllerInitialized() override;
  Routine StartAgain();
  // The boot is a stake too, so a stack that cannot pay it goes to the refill first.
  Routine RefillForTheBoot();
  // The boot, with a count-down beside it.
  Routine Timer();
  Routine CountDown();
  Routine TakingBootMoney();

  bool ProceedToNextGame() override { return true; }
  void FinalScoreCalculation() override { NotImplemented("FinalScoreCalculation"); }
  void PromptPreviousGameDataLoaded(std::function<void(bool)> done) override {
    ui.panels.ResumeWindow(std::move(done));
  }

  TeenPattieUIManager& ui;
  TeenPattieGame& myGame;
  TeenPattieCallSystem& calls;
  bool bootHeld = false;
};

}  // namespace orlimar::teen_patti
