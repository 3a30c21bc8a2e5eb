#pragma once

#include "games/andar_bahar/bettors/player_controller.hpp"
#include "games/andar_bahar/dealer/dealer.hpp"

namespace orlimar::andar_bahar {

// The endless cycle: countdown, main card, first betting, two cards, final betting, the rest of the cards, payout.
class AndarBaharGame : public Component {
 public:
  AndarBaharGame(Node& node, AndarBaharUiManager& ui, AndarBaharPlayerController& playerController);

  // The first of `players` is the dealer. The deck has to last as long as the game.
  void Init(const Players& players, Deck& tableDeck);
  void DistributeCards();

 private:
  void PlayInitialCard();
  void FirstBiddingStart() { StartBetting({"First Bet", "প্রথম বাজি"}); }
  void PlaySecondFirstTwoCards();
  void FinalBiddingStart() { StartBetting({"Final Bet", "শেষ বাজি"}); }
  void PlayFinalCards();
  void WinCheck();
  void StartOfNextRound();

  void StartBetting(Caption announcement);
  Routine WinShowDelay(bool andarWin);
  void GenerateNewBotProfile();
  CardPool& Pool() const { return *dealer->cardPool; }

  AndarBaharUiManager& ui;
  AndarBaharPlayerController& playerController;
  Handle<Player> dealer;
  Deck* deck = nullptr;
  int numberofActivePlayer = 0;
  int botprofileChangeCounter = 0;
};

// Starts the table with its scene.
class AndarBaharGameManager : public Component {
 public:
  AndarBaharGameManager(Node& node, DealerPool& playerPool, AndarBaharGame& game)
      : Component(node), deck(GetRandom()), playerPool(playerPool), game(game) {}

 private:
  void Start() override;

  AndarBaharDeck deck;
  DealerPool& playerPool;
  AndarBaharGame& game;
};

}  // namespace orlimar::andar_bahar
