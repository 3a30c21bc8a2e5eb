/*
 * Checks how three-card hands are ranked and how a showdown finds its winner. A hand's value is a
 * pair, the rank first and then a number that breaks ties, so comparing values compares hands. One
 * test goes through every hand of the pack, another checks exact values, and the rest put hands on
 * seats, some of them packed.
 */
#include "rules/teen_patti/showdown.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "rules/deck.hpp"

namespace orlimar::teen_patti {
namespace {

using ::testing::Pair;

// An empty text is a packed seat.
std::vector<SeatHand> Seats(std::initializer_list<std::string_view> hands) {
  std::vector<SeatHand> seats;
  for (std::string_view hand : hands) seats.push_back({ParseCards(hand), hand.empty()});
  return seats;
}

TEST(TeenPattiHand, EveryHandFallsIntoTheKnownCounts) {
  const Cards deck = StandardDeck();
  std::map<std::string_view, int> counts;
  std::set<HandValue> values;
  // With a > b > c each of the 22100 hands comes up once, whatever the order of its cards.
  for (int a = 0; a < kDeckSize; ++a) {
    for (int b = 0; b < a; ++b) {
      for (int c = 0; c < b; ++c) {
        const std::array hand = {deck[a], deck[b], deck[c]};
        ++counts[GetPlayerCardRank(hand)];
        values.insert(ValueOf(hand));
      }
    }
  }
  EXPECT_THAT(counts,
              ::testing::UnorderedElementsAre(Pair("Trail", 52), Pair("Straight Flush", 48), Pair("Run", 720),
                                              Pair("Color", 1096), Pair("Pair", 3744), Pair("High Card", 16440)));
  // No two different hands of a rank share a tie value.
  EXPECT_EQ(values.size(), 13 + 12 + 12 + 274 + 156 + 274);
}

TEST(TeenPattiHand, ValuesRunFromTheBestHandToTheWorst) {
  // The tie value weighs the cards 1000, 100 and 10: AH KH 9H gives 14000 + 1300 + 90 = 15390. A
  // pair goes before its side card, so AH 3S 3D gives 3000 + 300 + 140 = 3440. A 2 3 is read as
  // 14, 3, 2, which puts it just above K Q J.
  const std::pair<std::string_view, HandValue> ladder[] = {
      {"2S 2H 2D", {800, 2220}},  {"2S AS 3S", {600, 14320}}, {"QH KS AD", {500, 15420}}, {"AH 2S 3D", {500, 14320}},
      {"KH QS JD", {500, 14310}}, {"AH KH 9H", {400, 15390}}, {"AH 2D AS", {300, 15420}}, {"AH KS KD", {300, 14440}},
      {"KH KS 2D", {300, 14320}}, {"AH 3S 3D", {300, 3440}},  {"KH AS 2D", {200, 15320}}};
  for (const auto& [hand, value] : ladder) EXPECT_EQ(ValueOf(ParseCards(hand)), value) << hand;
  EXPECT_THROW(ValueOf(ParseCards("AS KS")), std::invalid_argument);
}

TEST(TeenPattiShowdown, FindsTheWinnerAndWhoSharesThePot) {
  const struct {
    std::vector<SeatHand> seats;
    int winner;
    int second;
  } cases[] = {
      {Seats({"AH KS KD", "AS AD 2C", "QH 9H 4C"}), 1, kNoSeat},
      {Seats({"", "5H 3S 2D", ""}), 1, kNoSeat},
      {Seats({"5H 3S 2D", "AS KD 9C", "", "AH KC 9D", "AD KH 9S"}), 1, 3},
      {Seats({"AS KD 9C", "AH KH 9H"}), 1, kNoSeat},
  };
  for (const auto& [seats, winner, second] : cases) {
    EXPECT_EQ(GetWinnerIndex(seats), winner);
    // Only the next seat that ties is named: in the third case seats 1, 3 and 4 hold equal hands,
    // and the answer is 3.
    EXPECT_EQ(CheckIsThereAnySameCardHolder(seats, winner), second);
  }
}

TEST(TeenPattiShowdown, PackedSeatsNeitherWinNorShare) {
  std::vector<SeatHand> seats = Seats({"AS KD 9C", "AH KC 9D"});
  // The seat keeps its better cards, so only the flag can rule it out.
  seats[0].isPacked = true;
  EXPECT_EQ(TotalActivePlayer(seats), 1);
  EXPECT_EQ(GetWinnerIndex(seats), 1);
  EXPECT_EQ(CheckIsThereAnySameCardHolder(seats, 1), kNoSeat);
  seats[1].isPacked = true;
  EXPECT_EQ(GetWinnerIndex(seats), kNoSeat);
}

}  // namespace
}  // namespace orlimar::teen_patti
