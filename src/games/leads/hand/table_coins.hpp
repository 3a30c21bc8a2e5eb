#pragma once

#include "games/leads/hand/lead_seats.hpp"
#include "kit/table/coin_pill.hpp"
#include "services/effects/coin_flight.hpp"

// Coins on their way out of the wallet and back, at every paid Hazari and Nine Card table.
namespace orlimar::leads {

// Takes the fee from the wallet, less what a table that fell back to this one has taken for the same match. If the
// wallet is short it takes nothing, turns the player away and returns false.
bool ChargeFee(StageObject& table, int fee);

// Says that the balance is too low, and opens the lobby two seconds later unless `table` is gone by then.
void TurnAway(StageObject& table);
// Looks for another room at the same fee if the wallet holds it, and turns the player away if not.
void PlayAnotherMatch(StageObject& table, int fee);

void GivePlayerWinningCoin(int winningAmount);
// The next lobby plays the gain.
void GivePlayerXp(int xp);

// The amount at the player's seat: the entry fee at a Hazari table, the balance at a Nine Card table.
CoinPill& AddPlayerCoins(const LeadSeats& seats);

// Thirty coins from the other seats to the counter's label, with their sound. It moves nothing in the wallet.
void CoinFlyByAnimation(Node& parent, const LeadSeats& seats, CoinCounter counter);

}  // namespace orlimar::leads
