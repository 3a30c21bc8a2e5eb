/*
 * Checks a deal that lays out the deck until a card matches the first one in value, giving cards
 * to the two sides in turn.
 */
#include "rules/andar_bahar/deal.hpp"

#include <gtest/gtest.h>

namespace orlimar::andar_bahar {
namespace {

using enum Side;

TEST(AndarBaharDeal, StopsAtTheFirstMatchAndItsSideWins) {
  // In the third case Andar gets 2S and Bahar 7D, so Bahar wins.
  const struct {
    std::string_view deck;
    Side firstSide;
    std::string_view dealt;
    Side winner;
    bool endsEarly;
  } cases[] = {
      {"7S 7H 7D", kAndar, "7S 7H", kAndar, true},
      {"7S 7H 7D", kBahar, "7S 7H", kBahar, true},
      {"7S 2S 7D 7H", kAndar, "7S 2S 7D", kBahar, true},
      {"7S 2S 2H 7C 9D", kAndar, "7S 2S 2H 7C", kAndar, false},
      {"7S 2S 2H 9D 7C", kBahar, "7S 2S 2H 9D 7C", kAndar, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    const Deal deal = DistributeCards(ParseCards(c.deck), c.firstSide);
    EXPECT_EQ(CardNames(deal.cards), c.dealt);
    EXPECT_EQ(deal.AndarWin(), c.winner == kAndar);
    // The listed deals of two or three cards end early; those of four or five do not.
    EXPECT_EQ(deal.EndsEarly(), c.endsEarly);
    // The losing side opens the next deal.
    EXPECT_NE(deal.NextFirstSide(), c.winner);
  }
}

TEST(AndarBaharDeal, RefusesADeckWithoutAMatch) {
  EXPECT_THROW(DistributeCards(ParseCards("7S 8S"), kAndar), std::invalid_argument);
  EXPECT_THROW(DistributeCards({}, kAndar), std::invalid_argument);
}

}  // namespace
}  // namespace orlimar::andar_bahar
