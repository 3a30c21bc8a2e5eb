#pragma once

#include "games/teen_patti/match/round.hpp"
#include "kit/match/game.hpp"
#include "rules/teen_patti/deal.hpp"

namespace orlimar::teen_patti {

// One hand, from the deal to the clearing of the cards.
class TeenPattieGame : public Game {
 public:
  TeenPattieGame(Node& node, TeenPattieUIManager& ui, TeenPattieDeck& deck, TeenPattieRound& round,
                 TeenPattieCallSystem& calls)
      : Game(node, round, calls), ui(ui), deck(deck), calls(calls) {}

  void StartGame() override;
  // The showdown, the payout and the clearing.
  Routine FinishMatch();
  // Deals the next hand in a moment, every second time behind an advert. The moment, and the pause before the first
  // card, are the countdown's last, and hold with it (CountdownSeconds).
  Routine RestartGame();

 private:
  void Start() override;
  void OnGameInitialized() override;
  void StartDistributingCards();
  void DistributeCards() override;
  Routine DistributeCardInUI();
  void ShowCard();
  Routine StartWinningMovement(std::vector<int> winners);
  Routine TakeAllCards(std::vector<int> winners);

  bool ProceedToNextRound() override { return false; }
  bool CheckGameValidity() override { return false; }
  std::map<int, int> CalculateScore(const std::vector<RoundData>&) override { NotImplemented("CalculateScore"); }
  void ShowScoreboard(Callback) override { NotImplemented("ShowScoreboard"); }

  TeenPattieUIManager& ui;
  TeenPattieDeck& deck;
  TeenPattieCallSystem& calls;
  int adFlag = 1;
};

}  // namespace orlimar::teen_patti
