/*
 * Drives the cycle of online Nine Card matches. A match start sends its event and, after a short
 * pause, takes the fee into the pot; the simulator later calls ShowWinner and NextMatchStart,
 * whose countdown leads back to the start. The count of draws ties the steps together: it sets the
 * pot's worth, the form of the countdown and whether a new match id is made.
 */
#include "games/leads/online/nine_card/nine_card_ui_manager.hpp"

#include "account/coins/coin_system.hpp"
#include "account/profile/player_profile.hpp"
#include "games/leads/hand/table_coins.hpp"
#include "kit/feedback/table_sounds.hpp"
#include "rules/leads/stakes.hpp"

namespace orlimar::leads {
namespace {

constexpr float kPauseBeforeFee = 0.25f;
// What each landing coin adds to the balance shown, until the last one puts it right.
constexpr int kCoinValue = 1;

int Balance() { return CoinSystem::Instance()->GetBalance(); }

}  // namespace

NinecardMpUiManager::NinecardMpUiManager(Node& node, const OnlineTable& table, NinecardMpEventHandler& analytics)
    : Singleton(node, table),
      analytics(analytics),
      balance(AddPlayerCoins(table.seats)),
      pot(AddFeePot(node)),
      drawPanel(AddMatchDrawPanel(node)),
      countdown(AddMatchCountdown(node)) {
  for (int view = 0; view < kSeatCount; ++view) bulbs[view] = AddBulbRow(*table.seats[view], kNineCard.LeadCount());
  EmptyPot();
  ShowPlayerCurrentBalanceInUi();
  // Fees and gifts.
  CoinSystem::Instance()->OnDedeuctCoinEvent.Connect(*this, [this](int) { ShowPlayerCurrentBalanceInUi(); });
}

void NinecardMpUiManager::Start() {
  // The base start has to be called by hand, as this override hides it; without it there is no
  // waiting sign and no move to the offline table.
  MpUiManager::Start();
  SetPlayerTotalCoinAfterTakingMatchFee();
}

void NinecardMpUiManager::OnStartOfARound(int playerIndex) {
  bulbs.at(playerIndex)->BulbReset();
  table.seats[playerIndex]->SetGlowing(false);
}

void NinecardMpUiManager::SetWinnerPlayerBulbOn(int playerIndex, int leadIndex) {
  // Sets this lead's bulb in every row, so that only the winner's is lit.
  for (int view = 0; view < kSeatCount; ++view) bulbs[view]->BulbOnOff(leadIndex, view == playerIndex);
}

int NinecardMpUiManager::GetWinningAmount() const { return NineCardPot(PerHandCost(), drawCounter); }

void NinecardMpUiManager::ShowPlayerCurrentBalanceInUi() { balance.SetAmount(Balance()); }

void NinecardMpUiManager::SetPlayerTotalCoinAfterTakingMatchFee() {
  After(kPauseBeforeFee, [this] { TakingGameFeeAnim(); });
  // Runs at once, while the fee waits for the pause, so the event reports the balance from before
  // this fee.
  analytics.MatchStartEvent();
}

void NinecardMpUiManager::TakingGameFeeAnim() {
  // Nothing is charged on the way out, and the coins fly into the pot only if the fee was really
  // taken.
  if (IsClosing() || !ChargeFee(*this, PerHandCost())) return;
  StartRoutine(pot.Collect(table.seats, PerHandCost(), GetWinningAmount()));
}

void NinecardMpUiManager::ShowWinner(std::optional<int> winnerIndex) {
  // An empty winner compares unequal to any seat, so a draw counts as not won for the game count
  // and the experience.
  const bool won = winnerIndex == kOwnSeat;
  if (won) PayPot();
  PlayfabPlayerProfile::Instance()->SetPlayerGameCount(won);
  GivePlayerXp(NineCardXp(won));
  if (!winnerIndex) return ShowDraw();

  SeatView& winner = *table.seats.at(*winnerIndex);
  winner.sparkles.Play();
  winner.SetGlowing(true);
  EmptyPot();
  // Cleared only after PayPot, whose amount still depends on the draws before this match.
  drawCounter = 0;
}

void NinecardMpUiManager::PayPot() {
  // Comes before the payout, so the label starts from the old balance. The final value is the
  // function itself, not its result, and is asked for later, when the prize is included.
  CoinFlyByAnimation(node, table.seats,
                     {.label = balance.text, .start = Balance(), .step = kCoinValue, .finalValue = Balance});
  GivePlayerWinningCoin(GetWinningAmount());
  PlayTableSound(TableSound::MATCH_WIN);
}

void NinecardMpUiManager::EmptyPot() { pot.pill.SetAmount(0); }

void NinecardMpUiManager::ShowDraw() {
  ++drawCounter;
  analytics.MatchDrawEvent();
  StartRoutine(drawPanel.MatchDrawAnim());
}

void NinecardMpUiManager::NextMatchStart() {
  // The countdown runs on while the master renews the id below; the next match start reads it when
  // the countdown ends.
  StartRoutine(CountDown());
  // The match after a draw goes on under the same id.
  if (drawCounter == 0) analytics.GenerateUniqueMatchId();
}

Routine NinecardMpUiManager::CountDown() {
  co_await countdown.Count(NextMatchPrefix(), drawCounter > 0);
  SetPlayerTotalCoinAfterTakingMatchFee();
}

}  // namespace orlimar::leads
