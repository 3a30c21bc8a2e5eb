#pragma once

#include "games/leads/classic/classic_table.hpp"
#include "kit/table/coin_pill.hpp"

namespace orlimar::leads {

// The player's stake, and the show of winning everyone's. It moves nothing in the wallet.
class HazariWinnings : public Node {
 public:
  // A practice table, whose `coinAmount` is 0, shows no stake.
  HazariWinnings(Node& parent, std::string name, const ClassicTable& table, int coinAmount);

  void PlayerWinningCoinAndXpText(int winningAmount, int xpCount);
  // From the other seats into the player's counter.
  void CoinFlyByAnimation();
  void KillCoinSeq();
  void DeactivePlayerChipsText() { playerTotalChipAmount.SetActive(false); }

 private:
  const std::vector<Handle<SeatView>> seats;
  const int coinAmount;
  CoinPill& playerTotalChipAmount;
  CoinPill& playerTotalWinningAmountText;
  CoinPill& playerTotalWinningXpAmountText;
  Handle<Node> coinSeq;
};

// The widgets of a prize pool. The classic table has no pool, and leaves them empty.
struct HazariOnlineViews {
  Handle<Label> PrizePoolText;
  Handle<Node> TablePrizePoolPanel;
  Handle<Node> TablePrizeTopView;
  Handle<Label> TablePrizeTopCoinText;
};

}  // namespace orlimar::leads
