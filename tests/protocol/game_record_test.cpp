/*
 * Checks how cards and finished game records turn into JSON and back. NineCardRecord builds a
 * valid record, which one test sends through the text and back and another damages in one way at a
 * time to see the reader refuse it.
 */
#include <gtest/gtest.h>

#include "protocol/rooms/events.hpp"
#include "rules/deck.hpp"

namespace orlimar {
namespace {

GameRecord NineCardRecord() {
  const Cards deck = StandardDeck();
  GameRecord record{.ScoreOfAllPlayers = {{0, 0}, {1, 0}, {2, 3}, {3, 0}}};
  for (int lead = 0; lead < kNineCard.LeadCount(); ++lead) {
    record.AllRoundData.push_back({.WinnerPlayerIndex = 2});
    // Seat 2 wins every lead, so it also opens every one; three leads give it the score of 3.
    for (const int seat : {2, 3, 0, 1}) {
      record.AllRoundData.back().PlayedCards.push_back(
          {seat, GroupOf(kNineCard, DealHand(kNineCard, deck, seat), lead)});
    }
  }
  return record;
}

TEST(CardJson, IsWrittenInFullAndReadBySuitAndValue) {
  EXPECT_EQ(CardsToJson(ParseCards("AS 2C")), R"([{"CardType":3,"Value":14,"Rank":14,"ColorRank":52,"IndexPerHand":0},)"
                                              R"({"CardType":0,"Value":2,"Rank":2,"ColorRank":1,"IndexPerHand":1}])");
  // CardType and Value decide the card: the false Rank and IndexPerHand and the unknown Extra are
  // ignored.
  EXPECT_EQ(CardsFromJson(R"([{"CardType":1,"Value":3,"Rank":14,"IndexPerHand":9,"Extra":1}])"), ParseCards("3D"));
  for (const char* bad :
       {"", "{}", "[null]", "[{}]", R"([{"CardType":4,"Value":3}])", R"([{"CardType":1,"Value":"3"}])",
        R"([{"CardType":1,"Value":3},{"CardType":1,"Value":3}])"}) {
    EXPECT_FALSE(CardsFromJson(bad)) << bad;
  }
}

TEST(GameRecordJson, KeepsTheOrderOfPlay) {
  const std::string json = GameRecordToJson(NineCardRecord());
  // The first key is "2", not "0": the seats are written in the order they played.
  EXPECT_TRUE(json.starts_with(R"({"AllRoundData":[{"PlayedCards":{"2":[{"CardType":2,)")) << json;
  EXPECT_TRUE(json.ends_with(R"("WinnerPlayerIndex":2}],"ScoreOfAllPlayers":{"0":0,"1":0,"2":3,"3":0}})")) << json;
  EXPECT_EQ(GameRecordFromJson(json, kNineCardRoom), NineCardRecord());
}

TEST(GameRecordJson, RefusesARecordThatCouldNotBeReplayed) {
  // In turn: a lead missing, cards played twice, a winner beyond seat 3, a group missing, seat 3
  // playing twice, a short group and a score missing.
  const std::vector<void (*)(GameRecord&)> damages{
      [](GameRecord& record) { record.AllRoundData.pop_back(); },
      [](GameRecord& record) { record.AllRoundData[1] = record.AllRoundData[0]; },
      [](GameRecord& record) { record.AllRoundData[1].WinnerPlayerIndex = 4; },
      [](GameRecord& record) { record.AllRoundData[1].PlayedCards.pop_back(); },
      [](GameRecord& record) { record.AllRoundData[1].PlayedCards[0].seat = 3; },
      [](GameRecord& record) { record.AllRoundData[1].PlayedCards[0].cards.pop_back(); },
      [](GameRecord& record) { record.ScoreOfAllPlayers.pop_back(); }};
  for (const auto damage : damages) {
    GameRecord record = NineCardRecord();
    damage(record);
    EXPECT_FALSE(ReadGameEvent(ToRoomEvent(events::GameDecided{record}), kNineCardRoom)) << GameRecordToJson(record);
  }
}

}  // namespace
}  // namespace orlimar
