#pragma once

// What only the classic tables do. A Hazari match pays all four entry costs to its winner, and its computer players may
// arrange their hands carelessly.

#include "base/random.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar {

enum class BotMode { Easy = 0, Medium = 1, Hard = 2 };

// Arranges a computer player's Hazari hand. The harder the mode, the likelier the best arrangement.
void DoSortForBot(Cards& hand, BotMode mode, Random& random);

// Counted from 1. Equal totals share the better place.
int FinalPosition(std::span<const int> totals, int seat);
// A thousand, and no higher total at the table.
bool HasWonHazari(std::span<const int> totals, int seat);

constexpr int ClassicHazariPrize(int entryCost) { return 4 * entryCost; }

// The coins of the advert that a table offers to a player who has run out.
inline constexpr int watchAdReward = 2000;
// At Hazari the next match's entry cost comes out of them.
constexpr int HazariAdvertGrant(int entryCost) { return entryCost < watchAdReward ? watchAdReward - entryCost : 0; }

}  // namespace orlimar
