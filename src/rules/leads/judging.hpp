#pragma once

#include <optional>

#include "rules/leads/lead_game.hpp"

namespace orlimar {

// The total that ends a Hazari match, once its deal has been played out.
inline constexpr int HAZAR_VALUE = 1000;

// Who takes a lead between groups of equal value.
enum class TieRule {
  kLaterSeat,    // the offline and online tables
  kHigherRanks,  // the classic tables: card by card from the top, and only then the later seat
};

struct PlayedGroup {
  int seat = 0;
  Cards cards;
};

struct LeadResult {
  // -1 if nobody played.
  int winner = -1;
  float value = 0;
  std::string_view comboName;
  // What the winner adds to its score: the points of all the cards in Hazari, one lead in Nine Card.
  int score = 0;
};

struct PlayedLead {
  std::vector<PlayedGroup> groups;
  LeadResult result;
};

// The starter, then the rising seat numbers, wrapping round.
std::vector<int> PlayingOrder(int starter, int seatCount);

// `groups` are in playing order.
LeadResult JudgeLead(const LeadGame& game, std::span<const PlayedGroup> groups, TieRule tieRule);

// Every lead of a deal between arranged hands, one for each seat. Each lead's winner starts the next.
std::vector<PlayedLead> JudgeDeal(const LeadGame& game, std::span<const Cards> hands, int starter, TieRule tieRule);

// Whether the challenger, who played later, takes a lead from a group of the same value under TieRule::kHigherRanks.
bool GetExplicitWinner(Cards holder, Cards challenger);

// 5 for each card below a ten, 10 for each other.
int GetScoreFromCardList(std::span<const Card> cards);

// Whether a seat's Hazari total has reached HAZAR_VALUE.
bool IsHazariMatchOver(std::span<const int> totals);

// The seat with more leads than any other; none if the game is drawn.
std::optional<int> NineCardWinner(std::span<const int> leadsWon);

}  // namespace orlimar
