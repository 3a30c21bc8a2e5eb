/*
 * Puts cards in order by rank or suit, over a whole span or group by group. SortCards uses an
 * exchange sort that can shift equal cards, while RearrangeCardFromUpperToLowerInCombo uses a
 * stable one. The functions that work by group take the bounds from the LeadGame, so no card
 * crosses from one group to another.
 */
#include "rules/leads/hand_sort.hpp"

#include <algorithm>
#include <functional>

namespace orlimar {
namespace {

constexpr int kFourCardGroupStart = 9;

// Equal keys are not swapped, but a higher card sends the one it displaces to its own old place:
// 5a 5b 9 becomes 9 5b 5a.
template <typename Key>
void ExchangeSortDescending(std::span<Card> cards, Key key) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Card highest = cards[i];
    for (Card& later : cards.subspan(i + 1)) {
      if (key(highest) < key(later)) std::swap(highest, later);
    }
    cards[i] = highest;
  }
}

std::span<Card> GroupIn(const LeadGame& game, std::span<Card> hand, int lead) {
  return hand.subspan(game.GroupStart(lead), game.GroupSize(lead));
}

}  // namespace

void SortCards(std::span<Card> cards, SortType type, SortOrder order) {
  const int sign = order == SortOrder::DESCENDING ? 1 : -1;
  if (type == SortType::BY_RANK) {
    ExchangeSortDescending(cards, [sign](Card card) { return sign * card.Rank(); });
  } else {
    ExchangeSortDescending(cards, [sign](Card card) { return sign * card.ColorRank(); });
  }
}

// Of three matching cards among four, at least one lies in the first two places, so testing those
// two suits is enough.
bool IsLastFourCardHasAColor(std::span<const Card> hand) {
  if (hand.size() < kFourCardGroupStart + kGroupSize) return false;
  const auto group = hand.subspan(kFourCardGroupStart);
  const auto isColor = [&](Card card) { return std::ranges::count(group, card.suit, &Card::suit) >= kGroupSize; };
  return isColor(group[0]) || isColor(group[1]);
}

void RearrangeCardFromUpperToLowerInCombo(const LeadGame& game, std::span<Card> hand, bool isLastComboColor) {
  if (std::ssize(hand) < game.handSize) return;
  for (int lead = 0; lead < game.LeadCount(); ++lead) {
    const bool bySuit = isLastComboColor && game.GroupSize(lead) > kGroupSize;
    std::ranges::stable_sort(GroupIn(game, hand, lead), std::greater(), bySuit ? &Card::ColorRank : &Card::Rank);
  }
}

Cards ShownOrder(const LeadGame& game, Cards hand) {
  if (!game.showsGroupsHighFirst || std::ssize(hand) < game.handSize) return hand;
  for (int lead = 0; lead < game.LeadCount(); ++lead) SortCards(GroupIn(game, hand, lead), SortType::BY_RANK);
  return hand;
}

}  // namespace orlimar
