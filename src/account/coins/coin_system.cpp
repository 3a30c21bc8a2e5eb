/*
 * Keeps the coin balance in memory and writes it enciphered to the preferences on every change.
 * AddCoins and DeductCoins go through SetBalance and then raise signals, by which other components
 * follow; SetBalance alone raises none. Start loads the stored balance and reports it to
 * telemetry.
 */
#include "account/coins/coin_system.hpp"

#include "account/crypto_engine.hpp"
#include "account/enciphered_store.hpp"
#include "account/saturating.hpp"
#include "base/text.hpp"
#include "platform/telemetry/telemetry.hpp"

namespace orlimar {

void CoinSystem::AddCoins(int numcoins, bool fromGamePlay) {
  SetBalance(SaturatingSum(currentBalance, numcoins));
  OnAddCoinEvent.Raise(numcoins, fromGamePlay);
}

void CoinSystem::DeductCoins(int cost) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // forbids. With 300 coins, a cost of 500 takes 300 and a cost of -50 takes 0.
  const int taken = std::clamp(cost, 0, std::max(currentBalance, 0));
  SetBalance(currentBalance - taken);
  OnCoinsTaken.Raise(taken);
  OnDedeuctCoinEvent.Raise(cost);
}

void CoinSystem::SetBalance(int amount) {
  currentBalance = amount;
  SaveCoinData();
}

void CoinSystem::GameSessionCoinStartEvent() {
  Use<Telemetry>().LogEvent("game_session_start", {{"total_coin", std::int64_t{currentBalance}}});
}

void CoinSystem::LoadCoinData() {
  try {
    // With nothing stored, the starting balance of 2000 stays in place. Text that deciphers but is
    // no number counts as 0.
    if (const auto stored = EncipheredStore(*this).Read(CoinDataKey)) currentBalance = ParseInt(*stored).value_or(0);
  } catch (const CipherError& error) {
    Use<Telemetry>().Breadcrumb(std::string("CoinData Gets some problem so we convert it as 0 |") + error.what());
    // Writes the 0 back as well, so the next start finds a value that can be deciphered.
    SetBalance(0);
  }
  GameSessionCoinStartEvent();
}

void CoinSystem::SaveCoinData() { EncipheredStore(*this).Write(CoinDataKey, std::to_string(currentBalance)); }

}  // namespace orlimar
