/*
 * Keeps the hand's total and moves coins between it, the person's wallet and the players' stacks.
 * Boots open the pot, stakes go through Stake, which updates the seat, the chaal panel and the
 * animations, and WinnigMoney empties it. The total changes at once, while the figure on the table
 * follows after a delay.
 */
#include "account/coins/coin_system.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr float kLandingSeconds = 1.1f;

}  // namespace

void Pot::TakeBoot(int seat) {
  PostBoot(*ui.playerList.at(seat));
  totalBidAmountInARound += bootLimit;
  if (seat != kPerson) return;
  CoinSystem& wallet = *CoinSystem::Instance();
  const int before = wallet.GetBalance();
  wallet.DeductCoins(bootLimit);
  // Measured from the balance, not assumed to be the boot. If a wallet of 30 can pay only 30 of a
  // boot of 50, then 30 is what leaving gives back.
  personBootHeld = before - wallet.GetBalance();
  ui.stack.UpdateClientPlayerAmountInUI("", true);
}

void Pot::ReturnHeldBoot() {
  // The exchange clears the held amount before paying, so a second call returns nothing.
  if (const int held = std::exchange(personBootHeld, 0); held > 0) CoinSystem::Instance()->AddCoins(held, false);
}

bool Pot::TakePersonStake(int stake) {
  CoinSystem& wallet = *CoinSystem::Instance();
  if (!wallet.HasEnoughBalance(stake) || stake > ui.Person().playerChips) {
    ShowToast("Not enough balance");
    return false;
  }
  wallet.DeductCoins(stake);
  ui.Person().playerChips -= stake;
  Stake(kPerson, stake);
  ui.stack.UpdateClientPlayerAmountInUI("chaal", true);
  return true;
}

void Pot::TakeComputerStake(int seat, int stake) {
  Stake(seat, stake);
  ui.seats.ShowAplyerBidOnUI(seat);
}

void Pot::Stake(int seat, int stake) {
  // Must come first: the dealer's title below and the seat's badge in TakeComputerStake both read
  // the call set here.
  ui.playerList.at(seat)->SetCall(stake);
  view.bidPanel.SetCurrentChaal(stake);
  totalBidAmountInARound += stake;
  AnimatePlayerChaal(stake, seat);
  UpdateBoardAmount(totalBidAmountInARound);
  ui.seats.HideAvatarLoad(seat);
  ui.messages.ShowDealerTitleOnUI(seat);
}

void Pot::WinnigMoney(const std::vector<int>& winners) {
  // Zeroes the total as it is read, so the same pot cannot be paid twice. A pot of 200 gives two
  // winners 100 each.
  const int share = PotShare(std::exchange(totalBidAmountInARound, 0), winners.size() > 1);
  UpdateBoardAmount(0);
  for (int seat : winners) {
    ui.playerList.at(seat)->playerChips += share;
    if (seat != kPerson) continue;
    CoinSystem::Instance()->AddCoins(share, true);
    ui.stack.UpdateClientPlayerAmountInUI("", false);
  }
}

void Pot::SetBoardAmount(int amount) {
  if (amount > view.pot.Amount()) view.pot.Bump();
  view.pot.SetAmount(amount);
}

void Pot::UpdateBoardAmount(int amount, float delay) {
  // Each timer carries the total of its own moment, so two quick stakes show up as two steps.
  After(delay > 0 ? delay : kLandingSeconds, [this, amount] { SetBoardAmount(amount); });
}

}  // namespace orlimar::teen_patti
