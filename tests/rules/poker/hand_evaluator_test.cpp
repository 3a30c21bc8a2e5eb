/*
 * Puts text hands through HandEvaluator, which is built on a whole board of five cards, and checks
 * who wins, how the hand is named and which cards are marked for it. Seats that tie are all
 * returned as winners.
 */
#include "rules/poker/hand_evaluator.hpp"

#include <gtest/gtest.h>

#include "rules/poker/hole.hpp"

namespace orlimar::poker {
namespace {

// Covers kickers and shared boards: with A K Q J and a second ace on the board, both seats play
// the board and tie. In the straight flush rows only the 10H improves on the board's nine high,
// while 4H adds nothing.
TEST(PokerShowdown, TheBestHandsWinInTheOrderRanked) {
  const struct {
    std::string_view board;
    std::vector<std::string_view> holes;
    std::vector<int> winners;
    std::string_view name;
  } cases[] = {
      {"AS KH QD 2C 7S", {"KS QH", "AH 2D"}, {1}, "Two Pairs"},
      {"AS 3H 2D 9C JS", {"3S 2H", "AH KD"}, {0}, "Two Pairs"},
      {"AS 8H 6D 4C 2S", {"KS QH", "AH JD", "7H 9D", "AD JC", "3H 3D"}, {1, 3}, "Pair"},
      {"AS AH KD QC JS", {"9S 2H", "3H 4D"}, {0, 1}, "Pair"},
      {"5H 6H 7H 8H 9H", {"2H 3C", "AS AD", "KH 4H"}, {0, 1, 2}, "Straight Flush"},
      {"5H 6H 7H 8H 9H", {"AH KH", "10H 2C"}, {1}, "Straight Flush"},
      {"5H 6H 7H 8H 9H", {}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    std::vector<Contender> players;
    // The size before the push is the seat number, so seats follow the order of the holes.
    for (std::string_view hole : c.holes) players.push_back({static_cast<int>(players.size()), Hole(hole)});
    std::vector<int> seats;
    for (const Winner& winner : HandEvaluator(ParseCards(c.board)).GetWinner(players)) {
      seats.push_back(winner.seat);
      EXPECT_EQ(winner.hand.RankName, c.name);
    }
    EXPECT_EQ(seats, c.winners);
  }
}

// Marks are positions, 0 to 1 in the hole and 0 to 4 on the board. Kickers stay unmarked, and of
// two cards that would serve equally only the first is marked: with 9S 9D on 5 6 7 8, just the 9S.
TEST(PokerShowdown, MarksTheCardsThatNameTheHand) {
  const struct {
    std::string_view hole;
    std::string_view board;
    std::vector<int> ownMarks;
    std::vector<int> boardMarks;
  } cases[] = {
      {"3S AH", "5C 7D 9H JS KC", {1}, {}},           {"AS 9D", "5C 7D 9H JS KC", {1}, {2}},
      {"2S 2D", "5C 5D 9H 9S KC", {}, {0, 1, 2, 3}},  {"9S 2D", "5C 9D 9H JS KC", {0}, {1, 2}},
      {"9S 9D", "5C 6D 7H 8S KC", {0}, {0, 1, 2, 3}}, {"AS KD", "2C 3D 3H 4S 5C", {0}, {0, 1, 3, 4}},
      {"2H AH", "5H 9H KS JH KH", {1}, {0, 1, 3, 4}}, {"KS KD", "KC 7D 7H 2S 9C", {0, 1}, {0, 1, 2}},
      {"7S 7C", "7D KD KH 2S KC", {0, 1}, {1, 2, 4}}, {"7S AC", "7D 7C KH 7H KC", {0}, {0, 1, 3}},
      {"2H 9H", "KH 5H 6H 7H 8H", {1}, {1, 2, 3, 4}}, {"AH 5S", "2H 3H 4H 5H KC", {0}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    const HandRank hand = HandEvaluator(ParseCards(c.board)).GetPlayerHandRankAtShowDown(Hole(c.hole));
    EXPECT_EQ(hand.winningPlayerCardIndex, c.ownMarks) << c.hole << " on " << c.board;
    EXPECT_EQ(hand.winningBoardCardIndex, c.boardMarks) << c.hole << " on " << c.board;
  }
}

// Four cards, a joker among five, or an undealt hole each throw instead of being ranked.
TEST(PokerShowdown, JudgesOnlyAWholeBoardAndDealtCards) {
  EXPECT_EQ(HandEvaluator(ParseCards("KC 7D 7H KS 9C")).BoardCardEvaluation().RankName, "Two Pairs");
  EXPECT_THROW(HandEvaluator(ParseCards("KC 7D 7H KS")), std::invalid_argument);
  EXPECT_THROW(HandEvaluator(ParseCards("KC 7D 7H KS joker")), std::invalid_argument);
  EXPECT_THROW(HandEvaluator(ParseCards("KC 7D 7H KS 9C")).GetPlayerHandRankAtShowDown({}), std::invalid_argument);
}

}  // namespace
}  // namespace orlimar::poker
