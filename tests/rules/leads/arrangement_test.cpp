/*
 * Checks how hands are split into groups of three, with a fourth card in Hazari's last group.
 * Tables give a hand as text, run one arranging function on it and compare the exact order, since
 * a card's position decides its group. Other tests use random or incomplete hands to see that no
 * card is lost and that short hands are handled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/deck.hpp"
#include "rules/leads/hand_slots.hpp"
#include "rules/leads/lead_util.hpp"

namespace orlimar {
namespace {

// The bars show the groups to the reader; ParseCards skips them.
struct Case {
  const LeadGame& game;
  const char* before;
  const char* after;
};

void ExpectArranged(auto arrange, std::initializer_list<Case> cases) {
  for (const auto& [game, before, after] : cases) {
    Cards hand = ParseCards(before);
    arrange(game, hand);
    EXPECT_EQ(hand, ParseCards(after)) << before;
  }
}

TEST(LeadArrangement, TheGreedySearchSealsTierByTierAndPassesOverThreeTwos) {
  // The first hand gives up three color runs to bring three aces together. In the second the three
  // twos are not kept as a group: one completes 4H 3H 2H instead.
  ExpectArranged(ArrangeGreedily,
                 {{kHazari, "AC KC QC AD KD QD AS KS QS AH KH QH 2C", "AC AD AS | KC KS KD | QS QC QD | AH KH QH 2C"},
                  {kHazari, "2C 2D 2H 4H 3H KS QD 9C 8D JS 6C 10D 7S", "4H 3H 2H | KS QD JS | 10D 9C 8D | 6C 2D 2C 7S"},
                  {kNineCard, "9C AS 7H 4D KS 7D 2H QS 7C", "7D 7H 7C | AS KS QS | 9C 4D 2H"},
                  {kNineCard, "2C 2D 2H 3H 4H 9S JC KD 6S", "4H 3H 2H | 6S 2D 2C | KD JC 9S"}});
}

TEST(LeadArrangement, OrderingKeepsTheHoldersGroupsUnlessTheyNeverSettle) {
  // In the first hand the kings move to the front and the spare 2S stays behind as the last
  // group's fourth card. The second keeps its runs, although the greedy search gathers three aces
  // from the same cards.
  ExpectArranged(
      OrderGroups,
      {{kHazari, "5C 7D 9H | JC JS 4D | 6S 7S 8S | KC KD KH 2S", "KC KD KH | 6S 7S 8S | JC JS 4D | 5C 7D 9H 2S"},
       {kHazari, "AC KC QC | AD KD QD | AS KS QS | 2C KH QH AH", "AC KC QC | AD KD QD | AS KS QS | AH KH QH 2C"},
       // The first of these settles at the fifth attempt; the second would need a sixth.
       {kHazari, "2S 10D 3C | 4H JD 2C | 8H 7D 8D | AD 9H 3D 7H", "4H 9H 7H | 8H 7D 8D | 3D 10D 3C | 2S AD 2C JD"},
       {kHazari, "4S 5C 7D | 6H JD 2D | 5D 8D 6S | KH 2C 3C 8C", "8C 7D 6S | 5C 4S 3C | JD 8D 5D | 6H 2D 2C KH"},
       {kNineCard, "5C 9D 7H | AS KS QS | 3C 3D 10H", "AS KS QS | 3C 3D 10H | 5C 9D 7H"},
       {kNineCard, "5C 9D 7H | 5D 9H 7S | AS KS QS", "AS KS QS | 5C 9D 7H | 5D 9H 7S"}});
}

TEST(LeadArrangement, ReadySortsInsideEachGroupAndKeepsAFinalColorTogether) {
  // Three spades in the first hand's last group stand before the higher KH. In the second that
  // group has just two, so it is sorted high to low.
  ExpectArranged(
      ArrangeForReady,
      {{kHazari, "7C 7D 7H | 4D 6C 5H | 10D JD 3D | 2S KH 9S 5S", "7C 7D 7H | 6C 5H 4D | JD 10D 3D | 9S 5S 2S KH"},
       {kHazari, "7C 7D 7H | 8D 8H 2C | 4D QC 4H | 2S KH 9S 5D", "7C 7D 7H | 8D 8H 2C | QC 4D 4H | KH 9S 5D 2S"},
       {kNineCard, "5C 9D 7H | AS KS QS | 3C 3D 10H", "AS KS QS | 10H 3C 3D | 9D 7H 5C"}});
}

TEST(LeadArrangement, OnlyNineCardShowsOrderedGroupsHighFirst) {
  ExpectArranged(
      [](const LeadGame& game, Cards& hand) { hand = ShownOrder(game, hand); },
      {{kNineCard, "AS KS QS | 3C 3D 10H | 5C 9D 7H", "AS KS QS | 10H 3D 3C | 9D 7H 5C"},
       {kHazari, "KC KD KH | 6S 7S 8S | JC JS 4D | 5C 7D 9H 2S", "KC KD KH | 6S 7S 8S | JC JS 4D | 5C 7D 9H 2S"}});
}

TEST(LeadArrangement, ShortHandsFallBackToTheGreedySearch) {
  const Cards deck = StandardDeck();
  for (const LeadGame* game : {&kHazari, &kNineCard}) {
    for (int size = 0; size < game->handSize; ++size) {
      Cards hand(deck.begin(), deck.begin() + size);
      Cards greedy = hand;
      ArrangeGreedily(*game, greedy);
      ArrangeForReady(*game, hand);
      EXPECT_EQ(hand, greedy);
    }
  }
  EXPECT_FALSE(IsLastFourCardHasAColor(std::span(deck).first(10)));
}

TEST(LeadArrangement, RandomHandsKeepTheirCards) {
  Random random(7);
  Cards deck = StandardDeck();
  for (int deal = 0; deal < 2000; ++deal) {
    random.Shuffle(deck);
    for (const LeadGame* game : {&kHazari, &kNineCard}) {
      for (auto arrange : {ArrangeBest, ArrangeForReady}) {
        Cards hand = DealHand(*game, deck, 1);
        arrange(*game, hand);
        // Seat 1's cards start at 13 in both games, so a nine-card hand is 13 to 21.
        ASSERT_TRUE(std::ranges::is_permutation(hand, std::span(deck).subspan(13, game->handSize))) << CardNames(hand);
      }
    }
  }
}

TEST(LeadArrangement, SortsStartWhereTheyAreTold) {
  Cards hand = ParseCards("2C 9D 5S | 3H AC KS 4H");
  // Sorting from index 3 leaves the first three cards alone.
  NineCardUtil::SortNineCard(hand, SortType::BY_COLOR, 3, SortOrder::DESCENDING);
  EXPECT_EQ(hand, ParseCards("2C 9D 5S | KS 4H 3H AC"));
  HazariUtil::SortHazariCard(hand, SortType::BY_RANK, 0, SortOrder::ASCENDING);
  EXPECT_EQ(hand, ParseCards("2C 3H 4H 5S 9D KS AC"));
}

TEST(LeadArrangement, ADividedPassLooksAtWholeGroupsAndBothHalvesOfTheLast) {
  // The three aces span two groups and do not count. The kings are the later half of the last
  // group; they move to the front, and 3 is the position after them.
  Cards hand = ParseCards("2C AC AD | AH 4D 6S | 8C 9D 3S | 5H KC KD KH");
  EXPECT_EQ(HazariUtil::SortIndexByCombination(hand, HazariCardCombination::TROY, 0, true), 3);
  EXPECT_EQ(GroupOf(kHazari, hand, 0), ParseCards("KC KD KH"));
}

TEST(LeadArrangement, AClientsHandIsRegroupedWhenFewerThanFourGroupsCount) {
  const Cards dealt = ParseCards("AC KC QC AD KD QD AS KS QS AH KH QH 2C");
  Cards hand = dealt;
  // With 10 the dealt groups stand; with 9 the hand is regrouped and three aces come together.
  HazariUtil::ApplyBestComboForGroup(hand, true, 10);
  EXPECT_EQ(hand, dealt);
  HazariUtil::ApplyBestComboForGroup(hand, true, 9);
  EXPECT_EQ(GroupOf(kHazari, hand, 0), ParseCards("AC AD AS"));
}

TEST(LeadArrangement, RebuildingFromSlotsDropsRepeatedAndStraySlots) {
  std::vector<SlottedCard> hand = RefreshIndexPerHand(ParseCards("AS KS QS JS 10S"));
  // JS repeats slot 1, already held by QS, and 10S points at slot 9 of a five-card hand, so both
  // are dropped.
  for (int i = 0; int slot : {2, 0, 1, 1, 9}) hand[i++].indexPerHand = slot;
  EXPECT_EQ(RearrangeViaUIIndex(hand), ParseCards("KS QS AS"));
}

}  // namespace
}  // namespace orlimar
