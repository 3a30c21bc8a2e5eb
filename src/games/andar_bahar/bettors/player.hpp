#pragma once

#include "games/andar_bahar/bettors/bettor.hpp"
#include "games/andar_bahar/bettors/bid_bar.hpp"

namespace orlimar::andar_bahar {

// The person's seat, the only one that moves coins: a bet leaves the wallet at once, and a win enters it when its chip
// has reached the seat.
class AndarBaharPlayer : public Bettor {
 public:
  AndarBaharPlayer(Node& node, AndarBaharPlayerVisual& playerVisual, AndarBaharUiManager& ui, BidBarView controls,
                   Particles& winParticle);

  void BiddingTimerStart(Betting betting, float time) override;
  void SetCoinAmountAtStart() { ShowAmounts(); }

 private:
  void IncreaseBid(Side side);
  void DecreaseBid(Side side);
  void OnBid(Side side);
  void OnSkip();
  void SaveBidDataForEvent(Bet bet) const;
  void EndBetting();
  void BidReset(Betting betting);
  // The slip's two, and the coins that they leave free.
  void ShowAmounts();
  Routine Win(Side winner, int totalWinningAmount) override;
  void IncreaseCoinOnWin(int coinAmount);

  BidBar bar;
  Particles& winParticle;
  BetSlip slip;
};

}  // namespace orlimar::andar_bahar
