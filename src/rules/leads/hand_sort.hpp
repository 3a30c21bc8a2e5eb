#pragma once

#include "rules/leads/lead_game.hpp"

namespace orlimar {

enum class SortType { BY_COLOR = 0, BY_RANK = 1 };
enum class SortOrder { ASCENDING = 0, DESCENDING = 1 };

// What the next press of a sort button sorts by.
constexpr SortType Flipped(SortType type) { return type == SortType::BY_RANK ? SortType::BY_COLOR : SortType::BY_RANK; }

// An exchange sort, and it has to stay one: arrangements and the tutorial rely on where it leaves equal ranks.
void SortCards(std::span<Card> cards, SortType type, SortOrder order = SortOrder::DESCENDING);

// Whether three cards of Hazari's four-card group share a suit. Never so in a hand that has no such group.
bool IsLastFourCardHasAColor(std::span<const Card> hand);

// Sorts each group from high to low, equal values keeping their order; a four-card group that is a colour is sorted by
// suit instead. A short hand is left alone.
void RearrangeCardFromUpperToLowerInCombo(const LeadGame& game, std::span<Card> hand, bool isLastComboColor);

// How a classic table shows a hand whose groups have been put in order.
Cards ShownOrder(const LeadGame& game, Cards hand);

}  // namespace orlimar
