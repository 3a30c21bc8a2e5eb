/*
 * Keeps the person's bid pill in step with their chips. An update with an amount counts the pill
 * down in steps through the one routine held in `counting`; a gain or a plain refresh jumps
 * straight to the new figure. The old count is stopped first, so two counts never write to the
 * pill together.
 */
#include "account/coins/coin_system.hpp"
#include "games/teen_patti/ui_manager.hpp"

namespace orlimar::teen_patti {
namespace {

constexpr int kSmallStep = 10;
constexpr int kLargeStake = 200;
constexpr int kStepsOfLargeStake = 10;
constexpr float kStepSeconds = 0.05f;

}  // namespace

void StackDisplay::InitializedPlayerChipsAmount(int amount) {
  for (TeenPattiePlayer* player : ui.playerList) player->playerChips = amount;
  ShowStackOrDashes();
}

void StackDisplay::ShowStackOrDashes() {
  UpdateClientPlayerAmountInUI("", false);
  if (Pill().Amount() == 0) Pill().text.SetText("------");
}

void StackDisplay::UpdateClientPlayerAmountInUI(std::string_view state, bool hasAmount) {
  const Bettor& person = ui.Person();
  const int chips = std::max(person.playerChips, 0);
  counting.Stop();
  if (!hasAmount || chips > Pill().Amount()) return Pill().SetAmount(chips);
  // A chaal with a call of 250 drops 25 a tick, while a call of 150 drops 10.
  const bool large = state == "chaal" && person.call >= kLargeStake;
  counting = StartRoutine(AmountDeductOnUI(chips, large ? person.call / kStepsOfLargeStake : kSmallStep));
}

Routine StackDisplay::AmountDeductOnUI(int newAmount, int step) {
  co_await NextFrame();
  while (Pill().Amount() > newAmount) {
    co_await Seconds(kStepSeconds);
    // The floor cuts the last step short: 85 down to 70 by 10 shows 75, then 70.
    Pill().SetAmount(std::max<long long>(Pill().Amount() - step, newAmount));
  }
}

void StackDisplay::UpdatePlayerAmountOnGift(int amount) {
  CoinSystem::Instance()->DeductCoins(amount);
  ui.Person().playerChips -= amount;
}

}  // namespace orlimar::teen_patti
