#pragma once

#include "games/leads/hand/bulb_row.hpp"
#include "games/leads/hand/fee_pot.hpp"
#include "games/leads/hand/match_banners.hpp"
#include "games/leads/online/mp_ui_manager.hpp"
#include "games/leads/online/nine_card/nine_card_events.hpp"

namespace orlimar::leads {

// The online Nine Card screen, which settles match after match: a fee into the pot, the result, a countdown. A draw
// leaves the pot on the table.
class NinecardMpUiManager : public Singleton<NinecardMpUiManager, MpUiManager> {
 public:
  NinecardMpUiManager(Node& node, const OnlineTable& table, NinecardMpEventHandler& analytics);

  void OnStartOfARound(int playerIndex) override;
  void SetWinnerPlayerBulbOn(int playerIndex, int leadIndex);
  // None for a draw.
  void ShowWinner(std::optional<int> winnerIndex);
  void NextMatchStart();
  // The pot.
  int GetWinningAmount() const;

 private:
  void Start() override;
  int PerHandCost() const { return table.description.Cost(); }
  void ShowPlayerCurrentBalanceInUi();
  void SetPlayerTotalCoinAfterTakingMatchFee();
  void TakingGameFeeAnim();
  void PayPot();
  void EmptyPot();
  void ShowDraw();
  Routine CountDown();

  NinecardMpEventHandler& analytics;
  CoinPill& balance;
  FeePot& pot;
  MatchDrawPanel& drawPanel;
  MatchCountdown& countdown;
  PerSeat<Handle<BulbRow>> bulbs;
  // Drawn matches since the last decided one.
  int drawCounter = 0;
};

}  // namespace orlimar::leads
