#include "games/leads/dressing/dressed_pot.hpp"

#include "account/coins/coin_system.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "rules/leads/stakes.hpp"
#include "services/profiles/game_profiles.hpp"

namespace orlimar::leads {
namespace {

// What each landing coin adds to the balance shown, until the last one puts it right.
constexpr int kCoinValue = 1;

int Balance() { return CoinSystem::Instance()->GetBalance(); }

}  // namespace

FakeOnlineWinningAmount::FakeOnlineWinningAmount(Node& node, const LeadSeats& seats, int perHandCost)
    : Component(node), seats(seats), perHandCost(perHandCost), balance(AddPlayerCoins(seats)), pot(AddFeePot(node)) {
  CoinSystem::Instance()->OnDedeuctCoinEvent.Connect(*this, [this](int) { SetPlayerGameCoinAmountText(); });
}

void FakeOnlineWinningAmount::SetPlayerGameCoinAmountText() { balance.SetAmount(Balance()); }

void FakeOnlineWinningAmount::TakingGameFeeAnim(int drawCounter) {
  if (drawCounter == 0) pot.pill.SetAmount(0);
  if (!ChargeFee(*this, perHandCost)) return;
  currentGameWinningAmount = NineCardPot(perHandCost, drawCounter);
  StartRoutine(pot.Collect(seats, perHandCost, currentGameWinningAmount));
}

// An online table that fell back to this one took the first match's fee; left before that match is dealt, the table
// gives it back.
void FakeOnlineWinningAmount::OnDestroy() {
  const auto profiles = GameProfileSystem::Instance();
  const auto wallet = CoinSystem::Instance();
  if (!profiles || !wallet) return;
  if (const int unused = profiles->TakePaidFee(); unused > 0) wallet->AddCoins(unused, false);
}

void FakeOnlineWinningAmount::OnMatchWon(int winner) {
  if (winner == kOwnSeat) PayPot();
  GivePlayerXp(NineCardXp(winner == kOwnSeat));
}

void FakeOnlineWinningAmount::PayPot() {
  SetPlayerGameCoinAmountText();
  CoinFlyByAnimation(node, seats,
                     {.label = balance.text, .start = Balance(), .step = kCoinValue, .finalValue = Balance});
  GivePlayerWinningCoin(currentGameWinningAmount);
}

}  // namespace orlimar::leads
