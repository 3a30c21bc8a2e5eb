#pragma once

#include "games/leads/hand/fee_pot.hpp"
#include "games/leads/hand/lead_seats.hpp"

namespace orlimar::leads {

// The stakes of a dressed Nine Card table: a fee for every match, and the pot for the player who wins one.
class FakeOnlineWinningAmount : public Component {
 public:
  // `node` has to cover the screen.
  FakeOnlineWinningAmount(Node& node, const LeadSeats& seats, int perHandCost);

  // A match starts, after that many draws in a row.
  void TakingGameFeeAnim(int drawCounter);
  void OnMatchWon(int winner);

 private:
  void Start() override { SetPlayerGameCoinAmountText(); }
  void OnDestroy() override;
  void SetPlayerGameCoinAmountText();
  void PayPot();

  const LeadSeats seats;
  const int perHandCost;
  CoinPill& balance;
  FeePot& pot;
  int currentGameWinningAmount = 0;
};

}  // namespace orlimar::leads
