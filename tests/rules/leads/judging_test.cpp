/*
 * Checks who wins a lead, what it pays and when a match ends. Groups are passed in the order of
 * play, and in a whole deal each winner opens the next lead. The tie rule matters where two groups
 * have equal values.
 */
#include "rules/leads/judging.hpp"

#include <gtest/gtest.h>

#include "rules/deck.hpp"
#include "rules/leads/arrangement.hpp"

namespace orlimar {
namespace {

TEST(LeadJudging, TheTwoTieRulesDifferOnlyWhereEqualValuesHaveOtherRanks) {
  // Play starts at seat 3 and goes on to seat 0, so later refers to the order of play, not to the
  // seat number.
  constexpr int kEarlier = 3;
  constexpr int kLater = 0;
  // In the third case pair and king are equal, and by ranks the fourth card, 3 against 2, decides.
  // In the sixth the lower cards add up alike, 13 + 10 and 12 + 11, so the king wins by ranks and
  // the later seat otherwise.
  const struct {
    const LeadGame& game;
    const char* earlier;
    const char* later;
    int byRanks;
    int bySeat;
  } cases[] = {
      {kHazari, "2C 2D 2H", "AS KS QS", kEarlier, kEarlier},
      {kHazari, "7S 6S 5S", "5H 6H 7H", kLater, kLater},
      {kHazari, "AS AH KC 3C", "AC AD KD 2C", kEarlier, kLater},
      {kHazari, "AC AD KD 2C", "3C AS AH KC", kLater, kLater},
      {kHazari, "4C 4D 9S 4H", "AS KS QS JS", kEarlier, kEarlier},
      {kNineCard, "AS KS 10S", "AH QH JH", kEarlier, kLater},
      {kNineCard, "AS KS 5S", "AH QH JH", kLater, kLater},
      {kNineCard, "5C 3D 2H", "AS AH", kEarlier, kEarlier},
  };
  for (const auto& [game, earlier, later, byRanks, bySeat] : cases) {
    const PlayedGroup groups[] = {{kEarlier, ParseCards(earlier)}, {kLater, ParseCards(later)}};
    EXPECT_EQ(JudgeLead(game, groups, TieRule::kHigherRanks).winner, byRanks) << earlier << " / " << later;
    EXPECT_EQ(JudgeLead(game, groups, TieRule::kLaterSeat).winner, bySeat) << earlier << " / " << later;
  }
}

TEST(LeadJudging, TheWinnerTakesThePointsOfEveryCard) {
  const PlayedGroup groups[] = {{0, ParseCards("2C 9D 10H")}, {1, ParseCards("AS AH 3C")}};
  const LeadResult result = JudgeLead(kHazari, groups, TieRule::kLaterSeat);
  // The ten and the two aces give 10 each, the other three cards 5 each.
  EXPECT_EQ(result.score, 45);
  EXPECT_EQ(result.comboName, "Pair");
}

TEST(LeadJudging, ADealPaysOutInFullAndEachWinnerLeadsNext) {
  Random random(3);
  Cards deck = StandardDeck();
  for (int deal = 0; deal < 200; ++deal) {
    random.Shuffle(deck);
    // 360 is the worth of all 52 cards; Nine-Card pays 1 for each of its 3 leads.
    for (const auto& [game, worth] : {std::pair{&kHazari, 360}, {&kNineCard, 3}}) {
      std::vector<Cards> hands;
      for (int seat = 0; seat < 4; ++seat) ArrangeBest(*game, hands.emplace_back(DealHand(*game, deck, seat)));
      int starter = deal % 4;
      int paid = 0;
      for (const auto& [groups, result] : JudgeDeal(*game, hands, starter, TieRule::kLaterSeat)) {
        for (int i = 0; i < 4; ++i) ASSERT_EQ(groups[i].seat, (starter + i) % 4);
        starter = result.winner;
        paid += result.score;
      }
      ASSERT_EQ(paid, worth);
    }
  }
  EXPECT_THROW(DealHand(kNineCard, deck, 4), std::out_of_range);
}

TEST(LeadJudging, MatchesEndAtAThousandOrWithTheMostLeads) {
  EXPECT_FALSE(IsHazariMatchOver(std::array{995, 0, 995, 170}));
  EXPECT_TRUE(IsHazariMatchOver(std::array{0, 1000, 80, 0}));
  EXPECT_EQ(NineCardWinner(std::array{1, 0, 2}), 2);
  // Three seats tied at one lead leave no winner.
  EXPECT_EQ(NineCardWinner(std::array{1, 0, 1, 1}), std::nullopt);
}

}  // namespace
}  // namespace orlimar
