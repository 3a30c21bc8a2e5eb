#pragma once

#include "games/andar_bahar/bettors/bettor.hpp"

namespace orlimar::andar_bahar {

// A computer bettor's seat. Its bets and wins are only shown.
class AndarBaharBotPlayer : public Bettor {
 public:
  using Bettor::Bettor;

  void BiddingTimerStart(Betting betting, float time) override;
  void ResetAllvalue() { choices = {}; }

 private:
  Routine Bid(float maxTime);

  ComputerBettor choices;
};

}  // namespace orlimar::andar_bahar
