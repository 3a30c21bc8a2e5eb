/*
 * Turns the person's button presses into bets and moves the coins for them. Plus and minus only
 * change the slip; the bet button takes the coins. A bet, a skip and the end of the ring all pass
 * through the same closing step, which stops the ring, locks the controls and tells the
 * controller. After the result, a win is paid in once its animation has finished.
 */
#include "games/andar_bahar/bettors/player.hpp"

#include "account/coins/coin_system.hpp"
#include "games/andar_bahar/event_helper.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "services/toast/toast.hpp"

namespace orlimar::andar_bahar {
namespace {

constexpr char kNotEnough[] = "Not enough balance";

CoinSystem& Wallet() { return *CoinSystem::Instance(); }

}  // namespace

AndarBaharPlayer::AndarBaharPlayer(Node& node, AndarBaharPlayerVisual& playerVisual, AndarBaharUiManager& ui,
                                   BidBarView controls, Particles& winParticle)
    : Bettor(node, playerVisual, ui), bar(controls), winParticle(winParticle) {
  for (Side side : kSides) {
    controls.sides[side].plus.OnClick(*this, [this, side] { IncreaseBid(side); });
    controls.sides[side].minus.OnClick(*this, [this, side] { DecreaseBid(side); });
    controls.sides[side].bet.OnClick(*this, [this, side] { OnBid(side); });
  }
  controls.skipButton.OnClick(*this, [this] { OnSkip(); });
}

void AndarBaharPlayer::BiddingTimerStart(Betting betting, float time) {
  // If the ring runs out, the betting closes without a bet and without taking coins.
  playerVisual.StartBiddingTimer(time, [this] { EndBetting(); });
  BidReset(betting);
  bar.ShowBidPanel(betting);
}

void AndarBaharPlayer::IncreaseBid(Side side) {
  PlayTableSound(TableSound::BUTTON_CLICK);
  // Only a successful raise redraws the amounts; the other two results explain themselves in a
  // toast.
  switch (slip.Raise(side, Wallet().GetBalance())) {
    case RaiseResult::kAtLimit:
      return ShowToast("Max Bet Limit Reach");
    case RaiseResult::kTooFewCoins:
      return ShowToast(kNotEnough);
    case RaiseResult::kRaised:
      return ShowAmounts();
  }
}

void AndarBaharPlayer::DecreaseBid(Side side) {
  PlayTableSound(TableSound::BUTTON_CLICK);
  slip.Lower(side);
  ShowAmounts();
}

void AndarBaharPlayer::OnBid(Side side) {
  PlayTableSound(TableSound::BUTTON_TAP);
  const Bet bet{side, slip.Amount(side)};
  // A fresh slip is made from the betting alone, without the balance, so even an amount that was
  // never raised may be too much. On refusal the betting stays open and the ring runs on.
  if (!CanBet(Wallet().GetBalance(), bet.amount)) return ShowToast(kNotEnough);
  PutDown(bet, {"You", "আপনি"});
  SaveBidDataForEvent(bet);
  // The coins must be gone before EndBetting, which redraws the free coins from the wallet's
  // balance.
  Wallet().DeductCoins(bet.amount);
  EndBetting();
}

void AndarBaharPlayer::OnSkip() {
  PlayTableSound(TableSound::BUTTON_TAP);
  AndarBaharEventHelper::Instance()->SetBidTwoData(std::nullopt);
  ui.SetGameNotification({"You skip the bet", "আপনি শেষ বাজি বাদ দিলেন"});
  EndBetting();
}

void AndarBaharPlayer::SaveBidDataForEvent(Bet bet) const {
  AndarBaharEventHelper& events = *AndarBaharEventHelper::Instance();
  slip.Phase() == Betting::kFirst ? events.SetBidOneData(bet) : events.SetBidTwoData(bet);
}

void AndarBaharPlayer::EndBetting() {
  playerVisual.StopBidingTimer();
  bar.HideBidPanel();
  // The slip returns to its starting amounts but keeps its phase. The signal comes last, because
  // the last seat to answer sends the round on from inside that call.
  BidReset(slip.Phase());
  OnBidComplete.Raise();
}

void AndarBaharPlayer::BidReset(Betting betting) {
  slip = BetSlip(betting);
  ShowAmounts();
}

void AndarBaharPlayer::ShowAmounts() {
  bar.ShowAmounts(slip);
  playerVisual.SetCoinAmount(slip.FreeCoins(Wallet().GetBalance()));
}

Routine AndarBaharPlayer::Win(Side winner, int totalWinningAmount) {
  // A burst that is still playing is not restarted, and its sound is not doubled.
  if (!winParticle.IsPlaying()) {
    winParticle.Play();
    PlayTableSound(TableSound::MATCH_WIN);
  }
  // The payment waits for the chip's whole journey, so the balance shown rises only after the chip
  // has arrived.
  co_await Bettor::Win(winner, totalWinningAmount);
  IncreaseCoinOnWin(totalWinningAmount);
}

void AndarBaharPlayer::IncreaseCoinOnWin(int coinAmount) {
  Wallet().AddCoins(coinAmount, true);
  ShowAmounts();
}

}  // namespace orlimar::andar_bahar
