/*
 * Decides who takes each lead and who has won a game. JudgeDeal cuts one group from each hand in
 * playing order, passes them to JudgeLead and lets the winner start the next lead. That order
 * matters, because JudgeLead gives equal values to the later group, either at once or after
 * GetExplicitWinner has compared the cards.
 */
#include "rules/leads/judging.hpp"

#include <algorithm>

#include "rules/leads/combination.hpp"
#include "rules/leads/hand_sort.hpp"

namespace orlimar {
namespace {

constexpr int kLowestHighCard = 10;
constexpr int kLowCardPoints = 5;
constexpr int kHighCardPoints = 10;

}  // namespace

std::vector<int> PlayingOrder(int starter, int seatCount) {
  std::vector<int> order;
  for (int i = 0; i < seatCount; ++i) order.push_back((starter + i) % seatCount);
  return order;
}

LeadResult JudgeLead(const LeadGame& game, std::span<const PlayedGroup> groups, TieRule tieRule) {
  const PlayedGroup* holder = nullptr;
  float best = -1;
  int points = 0;
  for (const PlayedGroup& group : groups) {
    // Added before the value is looked at, since the winner also collects the points of the losing
    // groups.
    points += GetScoreFromCardList(group.cards);
    const float value = GroupValue(game, group.cards);
    // Only a lower value is passed over: under kLaterSeat, 500, 700, 700 leaves the third group as
    // holder.
    if (value < best) continue;
    if (value == best && tieRule == TieRule::kHigherRanks && !GetExplicitWinner(holder->cards, group.cards)) continue;
    holder = &group;
    best = value;
  }
  if (!holder) return {};
  return {.winner = holder->seat,
          .value = best,
          .comboName = GetNameByCombo(game, best),
          .score = game.playsForPoints ? points : 1};
}

std::vector<PlayedLead> JudgeDeal(const LeadGame& game, std::span<const Cards> hands, int starter, TieRule tieRule) {
  std::vector<PlayedLead> leads(game.LeadCount());
  for (int lead = 0; lead < game.LeadCount(); ++lead) {
    auto& [groups, result] = leads[lead];
    for (int seat : PlayingOrder(starter, static_cast<int>(hands.size()))) {
      groups.push_back({seat, GroupOf(game, hands[seat], lead)});
    }
    result = JudgeLead(game, groups, tieRule);
    starter = result.winner;
  }
  return leads;
}

// Sorts its own copies. A holder's 10 9 4 keeps the lead from 10 8 7 because 8 < 9; a full tie
// goes to the challenger.
bool GetExplicitWinner(Cards holder, Cards challenger) {
  SortCards(holder, SortType::BY_RANK);
  SortCards(challenger, SortType::BY_RANK);
  return !std::ranges::lexicographical_compare(challenger, holder, {}, &Card::value, &Card::value);
}

int GetScoreFromCardList(std::span<const Card> cards) {
  int points = 0;
  for (Card card : cards) points += card.Rank() < kLowestHighCard ? kLowCardPoints : kHighCardPoints;
  return points;
}

bool IsHazariMatchOver(std::span<const int> totals) {
  return std::ranges::any_of(totals, [](int total) { return total >= HAZAR_VALUE; });
}

std::optional<int> NineCardWinner(std::span<const int> leadsWon) {
  const auto most = std::ranges::max_element(leadsWon);
  // An empty list is caught before its highest entry is read. Leads of 1, 1, 1, 0 are a draw.
  if (most == leadsWon.end() || std::ranges::count(leadsWon, *most) > 1) return std::nullopt;
  return static_cast<int>(most - leadsWon.begin());
}

}  // namespace orlimar
