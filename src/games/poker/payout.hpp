#pragma once

#include "games/poker/poker_card_pool.hpp"
#include "games/poker/poker_round.hpp"
#include "rules/poker/showdown.hpp"

namespace orlimar::poker {

// The end of a hand: pays the pots, shows the winners and takes the cards away. Both ways to it end when the next hand
// is due.
class Payout : public Component {
 public:
  Payout(Node& node, PokerRound& round, PokerCardPool& midPool) : Component(node), round(round), midPool(midPool) {}

  Routine OnShowDown(Deal deal);
  // Everybody else has folded.
  Routine SetWinning();
  // For a player who leaves while side pots are being paid: those already won go to the wallet.
  void PayWhatIsOwed();

 private:
  void PaySinglePot(const PotResult& pot);
  Routine SetWinnersForSidePots(std::vector<PotResult> pots);
  void Pay(int seat, int chips);
  void SendChipsToWinner(const Winner& winner, int chips);
  Routine DisableAllExceptWinner(std::vector<Winner> winners);
  Routine DisableTableCardsExcept(std::vector<int> cards);
  Routine TakeAwayCards();

  PokerRound& round;
  PokerCardPool& midPool;
  int owedToPlayer = 0;
};

}  // namespace orlimar::poker
