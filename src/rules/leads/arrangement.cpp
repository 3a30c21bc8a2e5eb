/*
 * Regroups a hand, or puts the groups it has in order of strength. ArrangeGreedily alternates
 * sorts with sealing passes, each pass adding groups behind those already sealed at the front.
 * OrderGroups values the groups and moves them until a pass finds them in order, and falls back on
 * the greedy arrangement if that fails.
 */
#include "rules/leads/arrangement.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/log.hpp"
#include "rules/leads/combination.hpp"
#include "rules/leads/hand_slots.hpp"
#include "rules/leads/hand_sort.hpp"

namespace orlimar {
namespace {

// A game's lead count must not exceed this, as it sizes the buffer in MoveStrongestFirst.
constexpr int kMostGroups = 4;

// Each sort brings together the cards that its pass looks for.
constexpr std::pair<SortType, Combination> kPasses[] = {{SortType::BY_RANK, Combination::kTroy},
                                                        {SortType::BY_COLOR, Combination::kColorRun},
                                                        {SortType::BY_RANK, Combination::kRun},
                                                        {SortType::BY_COLOR, Combination::kColor},
                                                        {SortType::BY_RANK, Combination::kPair}};

struct Window {
  int start = -1;
  float value = 0;
};

// Of equal windows the earliest wins. If none fits or none is worth more than 0, the start stays
// -1.
Window BestWindow(const LeadGame& game, std::span<const Card> hand, int from, bool isDivided) {
  const int lastGroupStart = game.GroupStart(game.LeadCount() - 1);
  Window best;
  // A divided search hops from group to group, then by single cards within the last group. With 13
  // cards and groups at 0, 3, 6 and 9, it tries 0, 3, 6, 9 and 10.
  for (int at = from; at + kGroupSize <= std::ssize(hand); at += isDivided && at < lastGroupStart ? kGroupSize : 1) {
    const float value = GetCombinationValue(game, hand[at], hand[at + 1], hand[at + 2]);
    if (value > best.value) best = {at, value};
  }
  return best;
}

// Values a group. A group of four gets its spare card at its end, where it stays behind when the other three move.
float SettleGroup(const LeadGame& game, std::span<Card> group) {
  if (group.size() == kGroupSize) return GroupValue(game, group);
  const BestThree best = BestThreeOfFour(game, group.first<4>());
  std::swap(group[best.leftOut], group.back());
  return best.value;
}

// True if the groups stood in order already.
bool MoveStrongestFirst(const LeadGame& game, Cards& hand) {
  std::array<float, kMostGroups> allValues{};
  const auto values = std::span(allValues).first(game.LeadCount());
  for (int lead = 0; lead < game.LeadCount(); ++lead) {
    values[lead] = SettleGroup(game, std::span(hand).subspan(game.GroupStart(lead), game.GroupSize(lead)));
  }
  // Equal neighbours count as ordered, so ties cause no further moves.
  if (std::ranges::is_sorted(values, std::greater())) return true;

  // Below the 0 of a group with a missing card, so even such a group is picked before one already
  // placed.
  constexpr float kPlaced = -1;
  PrintCards(hand);
  std::vector<SlottedCard> slotted = RefreshIndexPerHand(hand);
  for (int place = 0; place < game.LeadCount(); ++place) {
    const auto strongest = std::ranges::max_element(values);
    // Values 5, 9, 7 for groups at 0, 3 and 6 send the second group to slot 0, the third to slot 3
    // and the first to slot 6. The spare card of a four-card group keeps its slot.
    AssignNewIndex(slotted, game.GroupStart(static_cast<int>(strongest - values.begin())), game.GroupStart(place));
    *strongest = kPlaced;
  }
  hand = RearrangeViaUIIndex(slotted);
  PrintCards(hand);
  return false;
}

bool TryToOrderGroups(const LeadGame& game, Cards& hand) {
  if (std::ssize(hand) < game.handSize) {
    LogError("EXCEPTION:: On player card sort {} cards instead of {}", hand.size(), game.handSize);
    return false;
  }
  // A moved group may meet another spare card and change its value, so the order is checked again.
  // Success needs a pass that moves nothing: a hand put right by the last attempt still counts as
  // unsettled.
  for (int attempt = 0; attempt < game.orderingAttempts; ++attempt) {
    if (MoveStrongestFirst(game, hand)) return true;
  }
  LogDebug("couldn't get the best result, so giving best sort");
  return false;
}

}  // namespace

void ArrangeBest(const LeadGame& game, Cards& hand) {
  ArrangeGreedily(game, hand);
  OrderGroups(game, hand);
}

void OrderGroups(const LeadGame& game, Cards& hand) {
  if (!TryToOrderGroups(game, hand)) ArrangeGreedily(game, hand);
}

void ArrangeForReady(const LeadGame& game, Cards& hand) {
  OrderGroups(game, hand);
  // The flag is computed from the hand as OrderGroups left it, so this step has to come second.
  RearrangeCardFromUpperToLowerInCombo(game, hand, IsLastFourCardHasAColor(hand));
}

void ArrangeGreedily(const LeadGame& game, std::span<Card> hand) {
  int sealed = 0;
  for (const auto& [sortType, combination] : kPasses) {
    // Sorting only the unsealed tail keeps the groups of earlier passes whole.
    SortCards(hand.subspan(sealed), sortType);
    sealed = SortIndexByCombination(game, hand, game.Tier(combination), sealed, false);
  }
}

int SortIndexByCombination(const LeadGame& game, std::span<Card> hand, int tier, int sealedIndex, bool isDivided) {
  if (sealedIndex < 0) throw std::out_of_range("a sealing pass starts inside the hand");
  for (;; sealedIndex += kGroupSize) {
    const Window best = BestWindow(game, hand, sealedIndex, isDivided);
    // Anything above the threshold is sealed, also a stronger group that an earlier sort did not
    // bring together. With too few cards left the best value is 0, which ends the loop for any
    // tier from 0 up.
    if (best.value <= static_cast<float>(2 * tier)) return sealedIndex;
    ShiftCardsToFitBestGroup(hand, sealedIndex, best.start);
  }
}

void ShiftCardsToFitBestGroup(std::span<Card> hand, int sealedIndex, int startIndex) {
  const auto [first, last] = std::minmax(sealedIndex, startIndex);
  if (first < 0 || last + kGroupSize > std::ssize(hand)) throw std::out_of_range("the group lies outside the hand");
  // Swapping front to back keeps the three together even where the ranges overlap: with a start of
  // 1 and a sealed index of 0, A B C D becomes B C D A.
  for (int i = 0; i < kGroupSize; ++i) std::swap(hand[startIndex + i], hand[sealedIndex + i]);
}

}  // namespace orlimar
