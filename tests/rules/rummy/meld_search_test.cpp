/*
 * Checks the searches that split loose cards into melds. A table runs each search on short hands
 * with a known answer, and a random test then makes sure that the full search, AiCardsCheck,
 * neither drops nor repeats a card.
 */
#include "rules/rummy/meld_search.hpp"

#include <gtest/gtest.h>

#include "rules/rummy/deck.hpp"
#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

TEST(RummyMeldSearch, FormsTheExpectedGroups) {
  const struct {
    // A pointer to the search lets one loop run them all.
    Groups (*search)(GroupView);
    std::string_view cards;
    std::string_view groups;
  } cases[] = {
      {AutoSequenceCards, "JH 3S 4S 5S 9H 10H", "3S 4S 5S"},
      {AutoSequenceCards, "JH 3S 4S 5S 9H 10H joker", "3S 4S 5S | 9H 10H JH"},
      {AutoSequenceCards, "5S 6S* 7S 8S 2D 3D KH", "5S 7S 8S | 2D 3D 6S*"},
      {AutoSequenceCards, "5S 6S* 7S 8S", "5S 6S* 7S 8S"},
      {AutoSequenceCards, "QS AS 4D 5D joker", "AS QS joker | 4D 5D"},
      {AutoSetCards, "7S 7H 7S 9D", ""},
      {AutoSetCards, "7S* 7H* 7S* 9D", "7S* 7H* 7S*"},
      {AutoSetCards, "joker 4S 4D joker 9D 9C KH", "4S 4D joker | 9D 9C joker"},
      {AutoSequenceTwoCards, "joker 5S 3S", "3S joker 5S"},
      {AiCardsCheck, "KH 9D 2S 3S 4S 9C 5H 7H 9H QC 4D", "2S 3S 4S | 9D 9C 9H | 5H 7H | KH QC 4D"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(c.search(Read(c.cards))), c.groups) << c.cards;
  // An empty hand gives one empty group, not an empty list.
  EXPECT_EQ(AiCardsCheck({}), Groups(1));
}

TEST(RummyMeldSearch, PlacesEveryCardExactlyOnce) {
  Random random(8);
  for (int round = 0; round < 2000; ++round) {
    Group hand = CreateCards();
    random.Shuffle(hand);
    // After the shuffle the last card is a random one. It is read before the resize, which keeps
    // only the first fourteen cards.
    MakeAllJokerCard(hand, hand.back());
    hand.resize(14);
    ASSERT_TRUE(std::ranges::is_permutation(Flatten(AiCardsCheck(hand)), hand)) << Written({hand});
  }
}

}  // namespace
}  // namespace orlimar::rummy
