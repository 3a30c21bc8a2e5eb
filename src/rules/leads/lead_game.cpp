/*
 * Holds the settings of the two games and the arithmetic that turns a triple into one comparable
 * number. A formula multiplies the first rank by the combination's tier and adds the other ranks
 * on a smaller scale. DealHand cuts a seat's hand from the deck, and GroupOf cuts a lead's group
 * from that hand.
 */
#include "rules/leads/lead_game.hpp"

#include <algorithm>
#include <stdexcept>

namespace orlimar {
namespace {

// Must follow the order of Combination, because LeadGame::Tier uses the combination as the index.
template <typename Tier>
constexpr std::array<int, 6> TiersOf() {
  return {static_cast<int>(Tier::HIGH_CARD), static_cast<int>(Tier::PAIR),      static_cast<int>(Tier::COLOR),
          static_cast<int>(Tier::RUN),       static_cast<int>(Tier::COLOR_RUN), static_cast<int>(Tier::TROY)};
}

// A float rounds the colour runs, but never so that two of them change places.
float HazariFormula(Triple triple, int tier) {
  const auto [combination, first, second, third] = triple;
  switch (combination) {
    case Combination::kTroy:
      return static_cast<float>(first * tier);
    case Combination::kColorRun:
    case Combination::kRun:
      return static_cast<float>(first * tier + second + third);
    case Combination::kPair:
      return static_cast<float>(first * tier + third);
    // High cards 13 12 10 give 1300 + 120 + 10 = 1430, still below a pair of twos with a three,
    // 2000 + 3 = 2003.
    default:
      return static_cast<float>(first * tier + second * (tier / 10) + third * (tier / 100));
  }
}

// Colours 13 9 4 and 13 8 5 both give 13000 + 13 = 13013, a tie. As high cards, 13 9 4 gives about
// 130 + 0.9 + 0.04 = 130.94.
float NineCardFormula(Triple triple, int tier) {
  const auto [combination, first, second, third] = triple;
  switch (combination) {
    case Combination::kTroy:
      return static_cast<float>(first * tier);
    case Combination::kHighCard:
      return (static_cast<float>(second) / 10 + static_cast<float>(first * tier)) + static_cast<float>(third) / 100;
    default:
      return static_cast<float>(first * tier + second + third);
  }
}

}  // namespace

constexpr LeadGame kHazari = {.handSize = 13,
                              .playsForPoints = true,
                              .orderingAttempts = 5,
                              .showsGroupsHighFirst = false,
                              .tiers = TiersOf<HazariCardCombination>(),
                              .formula = HazariFormula};

constexpr LeadGame kNineCard = {.handSize = 9,
                                .playsForPoints = false,
                                .orderingAttempts = 6,
                                .showsGroupsHighFirst = true,
                                .tiers = TiersOf<NineCardCombination>(),
                                .formula = NineCardFormula};

Cards DealHand(const LeadGame& game, std::span<const Card> deck, int seat) {
  const int start = seat * kCardsPerSuit;
  if (seat < 0 || start + game.handSize > std::ssize(deck))
    throw std::out_of_range("the deck has no hand for this seat");
  return {deck.begin() + start, deck.begin() + start + game.handSize};
}

Cards GroupOf(const LeadGame& game, std::span<const Card> hand, int lead) {
  // Keeps the start of the range inside the hand. An eleven-card Hazari hand still gives cards 9
  // and 10 for its last lead.
  if (lead < 0 || lead >= game.LeadCount() || game.GroupStart(lead) >= std::ssize(hand)) return {};
  const int end = std::min(game.GroupStart(lead) + game.GroupSize(lead), static_cast<int>(hand.size()));
  return {hand.begin() + game.GroupStart(lead), hand.begin() + end};
}

}  // namespace orlimar
