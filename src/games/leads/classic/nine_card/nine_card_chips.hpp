#pragma once

#include "games/leads/classic/classic_ui_manager.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar::leads {

// The stakes and the pot. Only the player's coins are real: the computer players' are numbers on the screen.
// A drawn game leaves the pot for the next, and so does leaving the table.
class NineCardChipsController : public Singleton<NineCardChipsController> {
 public:
  using Action = std::function<void()>;

  NineCardChipsController(Node& root, ClassicUiManager& ui);

  // Collects the stake, or first offers an advert to a player who cannot pay it.
  void BringChipsToTable(Action callback);
  // Takes the stake. `callback` runs when the last chip has landed.
  void GameStart(Action callback);
  void GiveChipsInMiddleOfTheGame(int coinAmount);
  // Pays the pot.
  void ShowWinnerOfCurrentGame(int winnerIndex);

 private:
  Routine FlyStakes(Action callback);
  void SetPot(int coins);
  void UpdatePlayerChipCountText();
  void DeductAiCoinForPerGame(int gameCost);
  void AddCoinAfterWinningInAi(int winnerIndex, int gameCost);
  void DisableCoinPracticeMode();
  void HideChips() { pot.SetActive(false); }

  ClassicUiManager& ui;
  const int m_PerRoundChipDistribution;
  int m_LastGameChipCount;
  CoinPill& pot;
  // Both by seat.
  std::vector<Handle<CoinPill>> seatCoins;
  std::vector<Handle<Image>> m_Chips;
};

}  // namespace orlimar::leads
