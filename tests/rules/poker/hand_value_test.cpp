/*
 * Checks BestHandValue from three sides: the totals over all five-card hands, seven-card hands
 * against the best of their five-card parts, and a ladder of hands in rising order. ForEachHand
 * supplies the combinations for the first two, passing each finished CardSet to a visitor that
 * counts it or keeps the best.
 */
#include "rules/poker/hand_value.hpp"

#include <gmock/gmock.h>

#include <unordered_set>

#include "rules/deck.hpp"

namespace orlimar::poker {
namespace {

HandValue ValueOf(std::string_view cards) { return BestHandValue(CardSet(ParseCards(cards))); }

// Visits every way of adding `missing` cards of `deck` to `held`.
template <typename Visit>
void ForEachHand(std::span<const Card> deck, int missing, CardSet held, Visit& visit) {
  // The next card is taken only from those before i, so each combination comes up once and in one
  // order: 21 visits for 5 cards out of 7. The count of missing cards must start at 1 or more,
  // since the visit happens at exactly 1.
  for (std::size_t i = 0; i < deck.size(); ++i) {
    if (missing == 1) {
      visit(held.With(deck[i]));
    } else {
      ForEachHand(deck.first(i), missing - 1, held.With(deck[i]), visit);
    }
  }
}

// The counts run from high card to royal flush and add up to 2598960, the number of ways to take 5
// cards from 52. Hands that tie must share a key, which leaves 7462 different keys; the 36
// straight flushes leave out the 4 royal ones.
TEST(PokerHandValue, EveryFiveCardHandFallsIntoTheKnownCounts) {
  int counts[10] = {};
  std::unordered_set<std::uint32_t> values;
  auto count = [&](CardSet hand) {
    const HandValue value = BestHandValue(hand);
    ++counts[static_cast<int>(value.Category())];
    values.insert(value.Key());
  };
  ForEachHand(StandardDeck(), kHandSize, {}, count);
  EXPECT_THAT(counts, ::testing::ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
  EXPECT_EQ(values.size(), 7462);
}

TEST(PokerHandValue, SevenCardsAreWorthTheirBestFive) {
  Random random(1);
  Cards deck = StandardDeck();
  // The short deck makes the rare categories common, and has an ace to play low.
  Cards shortDeck = deck;
  // Twos to sevens and the aces stay, 28 cards in all.
  std::erase_if(shortDeck, [](Card card) { return card.value > 7 && card.value != kAce; });
  for (int round = 0; round < 10000; ++round) {
    // A reference, so each shuffle starts from the order the same deck was left in; even rounds
    // use the full deck, odd ones the short deck.
    Cards& cards = round % 2 == 0 ? deck : shortDeck;
    random.Shuffle(cards);
    const auto seven = std::span(cards).first(7);
    HandValue best;
    auto keepBest = [&](CardSet five) { best = std::max(best, BestHandValue(five)); };
    ForEachHand(seven, kHandSize, {}, keepBest);
    ASSERT_EQ(BestHandValue(CardSet(seven)).Key(), best.Key()) << CardNames(seven);
  }
}

// Neighbours are picked so that a single rule separates them. Aces and twos beat kings and queens
// because the higher pair counts first, K Q 10 loses to K Q J beside two aces on the last kicker,
// and A 2 3 4 5 is the lowest straight, under 2 3 4 5 6.
TEST(PokerHandValue, HandsRunFromTheWorstToTheBest) {
  const std::pair<std::string_view, std::string_view> ladder[] = {{"KS QH JD 10C 8S", "High Card"},
                                                                  {"AS KH 4D 3C 2S", "High Card"},
                                                                  {"2S 2H AD KC QS", "Pair"},
                                                                  {"AS AH KD QC 10S", "Pair"},
                                                                  {"AS AH KD QC JS", "Pair"},
                                                                  {"3S 3H 2D 2C 4S", "Two Pairs"},
                                                                  {"KS KH QD QC AS", "Two Pairs"},
                                                                  {"AS AH 2D 2C 3S", "Two Pairs"},
                                                                  {"2S 2H 2D AC KS", "Three of a kind"},
                                                                  {"3S 3H 3D 4C 2S", "Three of a kind"},
                                                                  {"AS 2H 3D 4C 5S", "Straight"},
                                                                  {"2H 3D 4C 5S 6S", "Straight"},
                                                                  {"AS KH QD JC 10S", "Straight"},
                                                                  {"KH QH 9H 7H 4H", "Flush"},
                                                                  {"KH QH 9H 7H 5H", "Flush"},
                                                                  {"2S 2H 2D AC AS", "Full House"},
                                                                  {"3S 3H 3D 2C 2S", "Full House"},
                                                                  {"2S 2H 2D 2C AS", "Four of a kind"},
                                                                  {"3S 3H 3D 3C 2S", "Four of a kind"},
                                                                  {"AS 2S 3S 4S 5S", "Straight Flush"},
                                                                  {"KS QS JS 10S 9S", "Straight Flush"},
                                                                  {"AS KS QS JS 10S", "Royal Flush"}};
  // A default value has to rank below every real hand, or the first step would fail.
  HandValue below;
  for (const auto& [cards, name] : ladder) {
    const HandValue value = ValueOf(cards);
    EXPECT_EQ(CategoryName(value.Category()), name) << cards;
    EXPECT_GT(value, below) << cards;
    below = value;
  }
}

}  // namespace
}  // namespace orlimar::poker
