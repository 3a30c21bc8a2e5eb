/*
 * Checks the two functions that judge a group of cards, ClassifyMeld and GetGroupType.
 * ClassifyMeld is compared with a slow judge that tries every possible sequence and set, on
 * thousands of random groups. A table then pins the answers of both functions side by side, as
 * they do not agree on every group. A last test covers the record that stores a group's type and
 * points.
 */
#include "rules/rummy/meld.hpp"

#include <gtest/gtest.h>

#include "rules/rummy/card_group.hpp"
#include "rules/rummy/deck.hpp"
#include "rules/rummy/written_cards.hpp"

namespace orlimar::rummy {
namespace {

using enum Meld;
using enum RummyCardGroupType;
using Suit = IndianRummyCard::CardType;

constexpr Suit kSuits[] = {Suit::Spades, Suit::Diamonds, Suit::Clubs, Suit::Hearts};

// Each card finds a place of its own in `pattern`; jokers need none if they may stand in.
bool Fits(const Group& cards, Group pattern, bool jokersStandIn) {
  // `pattern` is a copy, and a card that fits uses up its place. A second 7S therefore finds none,
  // which is how duplicates are refused.
  return std::ranges::all_of(cards, [&](IndianRummyCard card) {
    if (jokersStandIn && card.jokerCard) return true;
    return std::erase_if(pattern, [card](IndianRummyCard place) { return HasSameFace(card, place); }) > 0;
  });
}

// Tries the group against every sequence and set there is.
Meld JudgeByBruteForce(const Group& cards) {
  const int size = static_cast<int>(cards.size());
  if (size < 3) return kNone;
  Meld best = kNone;
  // The ace is tried at both ends: a run may start at 1, as in A 2 3, or end at kAce, as in Q K A,
  // but it never goes round the corner.
  for (int low = 1; low <= kKing; ++low) {
    Group set;
    for (Suit suit : kSuits) {
      set.push_back(CardSetup(suit, low, 0));
      if (low + size - 1 > kAce) continue;
      Group run;
      for (int value = low; value < low + size; ++value) run.push_back(CardSetup(suit, value, 0));
      // Nothing beats a natural sequence, so the search can stop. A wild card on its own face
      // still counts as natural here, as in 5S 6S* 7S.
      if (Fits(cards, run, false)) return kNaturalSequence;
      // Overwrites a set found at a lower value, so a sequence wins where both fit, as for 2S* 2H*
      // joker.
      if (Fits(cards, run, true)) best = kJokerSequence;
    }
    if (best == kNone && size <= 4 && Fits(cards, set, true)) best = kSet;
  }
  return best;
}

TEST(RummyMeld, AgreesWithABruteForceJudge) {
  Random random(5);
  std::map<Meld, int> seen;
  for (int round = 0; round < 6000; ++round) {
    // Drawn from a few neighbouring values, which may span the ace, so that melds and near misses are common.
    Group pool = CreateCards();
    const int lowest = random.Range(0, kCardsPerSuit);
    const int width = random.Range(1, 7);
    // Two values of a single suit could never form a run or a set without wild cards, so narrow
    // pools keep their four suits.
    const bool oneSuit = width > 2 && random.Chance(0.8f);
    MakeAllJokerCard(pool, random.Pick(pool));
    std::erase_if(pool, [&](IndianRummyCard card) {
      // One wild card in five stays whatever its value and suit; the others must pass the same
      // test as plain cards.
      if (card.jokerCard && random.Chance(0.2f)) return false;
      // Keeps `width` values in a row, counted round the suit. With lowest 0 and width 3 these are
      // the king (13 % 13 = 0), the ace and the two.
      return (card.cardValue + lowest) % kCardsPerSuit >= width || (oneSuit && card.cardType != Suit::Clubs);
    });
    random.Shuffle(pool);
    // The filter may leave fewer cards than were asked for, and resize must not fill up with blank
    // ones.
    pool.resize(std::min<std::size_t>(pool.size(), random.Range(3, 7)));
    const Meld meld = ClassifyMeld(pool);
    ASSERT_EQ(meld, JudgeByBruteForce(pool)) << Written({pool});
    ++seen[meld];
  }
  // Agreement means little for a verdict that hardly comes up, so each must have been seen more
  // than 50 times.
  for (Meld meld : {kNone, kSet, kJokerSequence, kNaturalSequence}) EXPECT_GT(seen[meld], 50);
}

TEST(RummyMeld, BothJudgesOnTheTellingGroups) {
  const struct {
    std::string_view cards;
    Meld meld;
    RummyCardGroupType type;
  } cases[] = {
      {"AS 2S 3S", kNaturalSequence, PURE_SEQUNCE},
      {"KS AS QS", kNaturalSequence, PURE_SEQUNCE},
      {"KS AS 2S", kNone, NOT_CORRENT},
      {"AS 2S 3S KS", kNone, NOT_CORRENT},
      {"5S 6S* 7S", kNaturalSequence, IMPURE_SEQUNCE},
      {"5S 7S joker", kJokerSequence, IMPURE_SEQUNCE},
      {"AS QS joker", kJokerSequence, IMPURE_SEQUNCE},
      {"5S 6S 7S joker", kJokerSequence, NOT_CORRENT},
      {"5S 6S 7S 2S*", kJokerSequence, PURE_SEQUNCE},
      {"3S 9S joker joker 2S* 2H* 2D*", kJokerSequence, NOT_CORRENT},
      {"2S* 2H* joker", kJokerSequence, SET},
      {"AS* AS* KS", kJokerSequence, PURE_SEQUNCE},
      {"AS AH KH*", kSet, SET},
      {"7S 7D 7H", kSet, SET},
      {"7S 7D 7S", kNone, NOT_CORRENT},
      {"7S 7D 7H 7C joker", kNone, NOT_CORRENT},
      {"5S 5D 9C 9H", kNone, NOT_CORRENT},
      {"joker joker", kNone, NOT_CORRENT},
      {"", kNone, NOT_CORRENT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyMeld(Read(c.cards)), c.meld) << c.cards;
    EXPECT_EQ(GetGroupType(Read(c.cards)), c.type) << c.cards;
  }
}

TEST(RummyMeld, AGroupRecordNamesItsTypeAndAddsItsPoints) {
  const IndianRummyCardGroup record(Read("9S 10S 2H* QS KS AS"));
  EXPECT_EQ(record.GroupName, "IMPURE_SEQUNCE");
  // The wild 2H stands for the jack and adds nothing: 9 + 10 + 10 + 10 + 10 = 49.
  EXPECT_EQ(record.TotalPoint, 49);
}

}  // namespace
}  // namespace orlimar::rummy
