/*
 * Rearranges a hand by renumbering slots, so that groups can trade places without overwriting each
 * other. RefreshIndexPerHand numbers the cards, AssignNewIndex renumbers three at a time, and
 * RearrangeViaUIIndex builds the new list. The slots may clash between those calls, but must be
 * complete and distinct by the last.
 */
#include "rules/leads/hand_slots.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "rules/leads/lead_game.hpp"

namespace orlimar {
namespace {

// Turned into text only if the log wants it.
struct HandListing {
  // Only a view, so the hand must outlive the log call that formats it.
  std::span<const Card> cards;
};

}  // namespace
}  // namespace orlimar

// A specialization of fmt's template cannot be declared inside orlimar, which is why that
// namespace closes above and opens again below.
template <>
struct fmt::formatter<orlimar::HandListing> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }

  auto format(orlimar::HandListing hand, format_context& context) const {
    auto out = context.out();
    for (int index = 0; orlimar::Card card : hand.cards) {
      out = fmt::format_to(out, "==CR {}==CT: {} :R {}, indexPerHand {}\n", card.ColorRank(),
                           orlimar::SuitName(card.suit), card.Rank(), index++);
    }
    return out;
  }
};

namespace orlimar {

std::vector<SlottedCard> RefreshIndexPerHand(std::span<const Card> hand) {
  std::vector<SlottedCard> slotted;
  slotted.reserve(hand.size());
  for (int index = 0; Card card : hand) slotted.push_back({card, index++});
  return slotted;
}

void AssignNewIndex(std::vector<SlottedCard>& hand, int previousSetIndex, int newStartIndex) {
  // If a later position is out of range, the cards before it have already taken their new slots.
  for (int i = 0; i < kGroupSize; ++i) hand.at(previousSetIndex + i).indexPerHand = newStartIndex + i;
}

Cards RearrangeViaUIIndex(std::span<const SlottedCard> hand) {
  Cards cards;
  cards.reserve(hand.size());
  for (int slot = 0; slot < std::ssize(hand); ++slot) {
    // Cards A, B, C with slots 1, 2, 0 come out as C, A, B. Where two cards share a slot, the
    // earlier in the list is taken.
    const auto holder = std::ranges::find(hand, slot, &SlottedCard::indexPerHand);
    if (holder != hand.end()) cards.push_back(holder->card);
  }
  return cards;
}

void PrintCards(std::span<const Card> hand) { LogDebug("{}", HandListing{hand}); }

}  // namespace orlimar
