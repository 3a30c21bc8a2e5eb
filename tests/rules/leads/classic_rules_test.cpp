/*
 * Checks the Hazari win condition, the coins granted for an advert and how well bots of each mode
 * arrange their hands.
 */
#include "rules/leads/classic_rules.hpp"

#include <gtest/gtest.h>

#include "rules/deck.hpp"
#include "rules/leads/arrangement.hpp"

namespace orlimar {
namespace {

TEST(ClassicRules, AHazariWinNeedsAThousandAndNoHigherTotal) {
  // A tie at the top still wins, while 1005 loses to 1090.
  EXPECT_TRUE(HasWonHazari(std::array{1000, 1000, 600, 200}, 0));
  EXPECT_FALSE(HasWonHazari(std::array{1005, 1090, 0, 0}, 0));
  EXPECT_FALSE(HasWonHazari(std::array{995, 0, 0, 0}, 0));
}

TEST(ClassicRules, TheAdvertNeverTakesCoinsAway) {
  EXPECT_EQ(HazariAdvertGrant(500), 1500);
  EXPECT_EQ(HazariAdvertGrant(5000), 0);
}

TEST(ClassicRules, HarderBotsFindTheBestArrangementMoreOften) {
  // The three modes draw from one seeded stream, so their order below affects the counts. Out of
  // 200 hands, Medium should match ArrangeBest in about 40% and Hard in about 70%.
  Random random(7);
  const auto bestHands = [&random](BotMode mode) {
    int count = 0;
    for (int deal = 0; deal < 200; ++deal) {
      Cards deck = StandardDeck();
      Randomize(deck, random);
      Cards hand = DealHand(kHazari, deck, 0);
      Cards best = hand;
      ArrangeBest(kHazari, best);
      DoSortForBot(hand, mode, random);
      EXPECT_TRUE(std::ranges::is_permutation(hand, best));
      count += hand == best;
    }
    return count;
  };
  EXPECT_LT(bestHands(BotMode::Easy), 30);
  EXPECT_NEAR(bestHands(BotMode::Medium), 80, 25);
  EXPECT_NEAR(bestHands(BotMode::Hard), 140, 25);
}

}  // namespace
}  // namespace orlimar
