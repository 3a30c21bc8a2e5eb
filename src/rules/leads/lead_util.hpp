#pragma once

// The rules with the game filled in, for code that serves only one of the two. Code for both takes a LeadGame.

#include "rules/leads/arrangement.hpp"
#include "rules/leads/combination.hpp"
#include "rules/leads/hand_sort.hpp"
#include "rules/leads/judging.hpp"

namespace orlimar {

template <const LeadGame& game, typename Tier>
struct LeadUtil {
  // The spacing of cards, and degrees to radians, in the classic tables' hand layouts.
  static constexpr float CARD_SPREAD_X = 50;
  static constexpr float CARD_SPREAD_Y = 20;
  static constexpr float RADIAN_VALUE = 0.01745f;

  static float GetCombinationValue(Card a, Card b, Card c) { return orlimar::GetCombinationValue(game, a, b, c); }
  static std::string_view GetNameByCombo(int combo) { return orlimar::GetNameByCombo(game, combo); }
  static int GetScoreFromCardList(std::span<const Card> cards) { return orlimar::GetScoreFromCardList(cards); }

  static int SortIndexByCombination(Cards& hand, Tier tier, int sealedIndex, bool isDivided) {
    return orlimar::SortIndexByCombination(game, hand, static_cast<int>(tier), sealedIndex, isDivided);
  }

  // A client's hand keeps its groups; any other is regrouped, and with `iterationCheck` then put in order.
  static void ApplyBestCombo(Cards& hand, bool clientHand, bool iterationCheck = true) {
    if (!clientHand) ArrangeGreedily(game, hand);
    if (clientHand || iterationCheck) OrderGroups(game, hand);
  }

 protected:
  static void SortFrom(Cards& hand, SortType type, std::size_t startIndex, SortOrder order) {
    if (startIndex < hand.size()) SortCards(std::span(hand).subspan(startIndex), type, order);
  }
};

struct HazariUtil : LeadUtil<kHazari, HazariCardCombination> {
  static constexpr int HAZAR_VALUE = orlimar::HAZAR_VALUE;

  static void SortHazariCard(Cards& hand, SortType type, int startIndex, SortOrder order) {
    SortFrom(hand, type, startIndex, order);
  }
  static bool IsLastFourCardHasAColor(std::span<const Card> hand) { return orlimar::IsLastFourCardHasAColor(hand); }
  static void RearrangeCardFromUpperToLowerInCombo(Cards& hand, bool isLastComboColor) {
    orlimar::RearrangeCardFromUpperToLowerInCombo(kHazari, hand, isLastComboColor);
  }

  // As ApplyBestCombo, but a client's hand is regrouped unless its first `cardCount` cards reach the last group.
  static void ApplyBestComboForGroup(Cards& hand, bool clientHand, int cardCount, bool iterationCheck = true) {
    if (clientHand && cardCount <= kHazari.GroupStart(kHazari.LeadCount() - 1)) return ArrangeGreedily(kHazari, hand);
    ApplyBestCombo(hand, clientHand, iterationCheck);
  }
};

struct NineCardUtil : LeadUtil<kNineCard, NineCardCombination> {
  static void SortNineCard(Cards& hand, SortType type, int startIndex, SortOrder order) {
    SortFrom(hand, type, startIndex, order);
  }
  static void RearrangeCardFromUpperToLowerInCombo(Cards& hand) {
    orlimar::RearrangeCardFromUpperToLowerInCombo(kNineCard, hand, false);
  }
};

}  // namespace orlimar
