#pragma once

#include "games/poker/chip_refill.hpp"
#include "games/poker/payout.hpp"
#include "kit/match/game.hpp"

namespace orlimar::poker {

// The table's conductor. Once the match skeleton has seated everybody, it runs hand after hand until the player leaves.
class PokerGame : public Game {
 public:
  using PlayerGameState = poker::PlayerGameState;

  PokerGame(Node& root, PokerRound& pokerRound, PokerCardPool& midPool, NotificationBar& notices);

 private:
  void Start() override;
  void OnDestroy() override;

  void OnGameInitialized() override;
  // The skeleton's own deal, leads and scores play no part here.
  void DistributeCards() override {}
  bool ProceedToNextRound() override { return ++roundCounter < kSeatCount; }
  std::map<int, int> CalculateScore(const std::vector<RoundData>&) override { return {}; }
  void ShowScoreboard(Callback) override {}

  void InitializeNewGameCards();
  void RestAllPool();
  Routine ReinitializeWholeTable();
  Routine PlayHand();
  void SetTableInitialization();
  Routine ShowWaitForPlayers();
  void StartDealing();
  Routine DistributeCardsToPlayers();
  Routine WaitForMoveToNextState();
  void StateCalculation();
  Routine EndHandWith(Routine ending);

  PokerRound& pokerRound;
  Betting& betting;
  PokerCardPool& midPool;
  NotificationBar& notices;
  Payout& payout;
  ChipRefill& refill;
  Deal deal;
  int gameCount = 0;
  int roundCounter = 0;
};

}  // namespace orlimar::poker
