#pragma once

// Every function here only reorders the hand, and takes a hand of any length.

#include "rules/leads/lead_game.hpp"

namespace orlimar {

// A computer player's arrangement, and the answer to the best-arrangement button: new groups, strongest first.
void ArrangeBest(const LeadGame& game, Cards& hand);

// Keeps the holder's groups and puts them strongest first. Moving a group into Hazari's four-card place can change its
// worth; a hand that does not settle for that reason, or that is short, is regrouped with ArrangeGreedily.
void OrderGroups(const LeadGame& game, Cards& hand);

// What Ready does at the online and offline tables: OrderGroups, then each group from high to low.
void ArrangeForReady(const LeadGame& game, Cards& hand);

// Seals troys, colour runs, runs, colours and pairs in turn, at the front of the hand.
void ArrangeGreedily(const LeadGame& game, std::span<Card> hand);

// One sealing pass. While the best three neighbours behind `sealedIndex` are worth more than twice the tier, which
// three twos are not, moves them there. With `isDivided` only whole groups count. Returns where the unsealed cards
// start.
int SortIndexByCombination(const LeadGame& game, std::span<Card> hand, int tier, int sealedIndex, bool isDivided);

// Brings the three cards from `startIndex` to `sealedIndex`. Throws std::out_of_range.
void ShiftCardsToFitBestGroup(std::span<Card> hand, int sealedIndex, int startIndex);

}  // namespace orlimar
