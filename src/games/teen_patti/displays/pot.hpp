#pragma once

#include "games/teen_patti/table_part.hpp"

namespace orlimar::teen_patti {

// The pot. Every boot, stake and win passes through here, and moves the person's wallet together with the stack.
class Pot : public TablePart {
 public:
  using TablePart::TablePart;

  int TotalBidAmountInARound() const { return totalBidAmountInARound; }

  // Also readies the seat for the new hand.
  void TakeBoot(int seat);
  // The hand that the boots open is dealt. Until then the person's boot is only held: leaving gives it back.
  void HandDealt() { personBootHeld = 0; }
  void ReturnHeldBoot();
  // The stake becomes the current chaal. False, with a toast and no change, if the person's wallet or stack does not
  // cover it.
  [[nodiscard]] bool TakePersonStake(int stake);
  void TakeComputerStake(int seat, int stake);
  // Empties the pot to one winner, or half each to two.
  void WinnigMoney(const std::vector<int>& winners);

  void AnimatePlayerChaal(int stake, int seat) { view.places.at(seat).bidHolderAnimate.StartLoad(stake); }
  void AnimateWinnerAmount(int seat) { view.WinnerBidHolderAnimate.StartMoving(view.places.at(seat).bidHolder); }
  void AnimateWinnerAmountSecond(int seat) {
    view.WinnerBidHolderAnimateSecond.StartMoving(view.places.at(seat).bidHolder);
  }
  void SetBoardAmount(int amount);
  // Without a delay it waits for a stake's chips to land.
  void UpdateBoardAmount(int amount, float delay = 0);

 private:
  void Stake(int seat, int stake);

  int totalBidAmountInARound = 0;
  // What the wallet paid of it, which may be less when it held less.
  int personBootHeld = 0;
};

}  // namespace orlimar::teen_patti
