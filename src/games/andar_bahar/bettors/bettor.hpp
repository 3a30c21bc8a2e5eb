#pragma once

#include "games/andar_bahar/bettors/player_visual.hpp"
#include "games/andar_bahar/ui_manager.hpp"
#include "rules/andar_bahar/computer_bettor.hpp"

namespace orlimar::andar_bahar {

// What the person's seat and a computer bettor's have in common: the stakes of a round and their settling.
class Bettor : public Component {
 public:
  Bettor(Node& node, AndarBaharPlayerVisual& playerVisual, AndarBaharUiManager& ui)
      : Component(node), playerVisual(playerVisual), ui(ui) {}

  virtual void BiddingTimerStart(Betting betting, float time) = 0;
  // Settles the stakes, which takes as long for a winner as for anyone else. `nextRoundStart` may be empty.
  void WinCheck(Side winner, std::function<void()> nextRoundStart);

  AndarBaharPlayerVisual& playerVisual;
  // Exactly once in each betting: at a bet, a skip or the end of the ring.
  Signal<> OnBidComplete;

 protected:
  // Adds the bet to the stakes and announces it in that name.
  void PutDown(Bet bet, const Caption& who);
  virtual Routine Win(Side winner, int totalWinningAmount);

  AndarBaharUiManager& ui;

 private:
  Routine Settle(Side winner, int totalWinningAmount, std::function<void()> nextRoundStart);
  void RoundEndReset() { stakes = {}; }

  Stakes stakes{};
};

}  // namespace orlimar::andar_bahar
