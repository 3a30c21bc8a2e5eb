/*
 * Plays rummy from the lobby door to a lost game, checks the scoreboard, then starts again and
 * drops with the last coins gone. The person draws and discards without a plan, so a computer
 * player is expected to finish first.
 */
#include "support/rummy_fixture.hpp"

namespace orlimar::rummy {
namespace {

using RummyJourney = RummyTest;

TEST_F(RummyJourney, FromTheDoorToTheScoreboardAndOutOfCoins) {
  OpenLobby();
  // Enough for two antes of 10: the first game leaves 10, the second 0, and then the table sends
  // the person back to the lobby.
  driver->SetCoins(20);
  driver->TapWhenReady(5, "door_rummy");
  driver->Until(5, scene::kRummy);

  for (int turn = 0; AwaitOwnTurn(); ++turn) {
    ASSERT_LT(turn, 60) << "no computer player finishes";
    ASSERT_EQ(driver->TextOf("pot_amount"), std::to_string(kAnte * Table().Players().size()));
    // Turns 0 to 3 pair both piles with both ways to discard: closed and button, open and drag,
    // closed and drag, open and button.
    Draw(turn % 2 ? OpenPile() : ClosedPile());
    ASSERT_TRUE(Person().HasDrawn());
    const IndianRummyCard discard = Person().PlayerCards().front();
    if (turn % 3) {
      driver->Drag(GripOf(discard), OpenPile());
    } else {
      Select({&discard, 1});
      driver->Tap("discard");
    }
    ASSERT_EQ(Deck().OpenCardDeck().back(), discard);
  }

  driver->Until(3, "You Lost");
  driver->Until(3, "game_over_menu");
  driver->Wait(0.5);
  EXPECT_EQ(driver->Coins(), 10);
  EXPECT_EQ(driver->Get("row_1").Find("row_score")->ShownText(), "0");
  for (const IndianRummyPlayer* player : Table().Players()) {
    EXPECT_THAT(driver->Texts(), testing::Contains(player->PlayerName()).Times(2)) << "at the seat and on the board";
    for (IndianRummyCard card : player->PlayerCards()) {
      EXPECT_TRUE(ViewOf(card).IsShown() && !ViewOf(card).Flipped()) << card;
      EXPECT_EQ(ViewOf(card).Parent()->Name(), "row_cards");
    }
  }

  driver->Tap("play_again");
  driver->TapWhenReady(15, "drop");
  EXPECT_EQ(driver->Coins(), 0);
  driver->Until(1, "Not enough coins");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(CountOf("indian_rummy_match_start"), 1);
  EXPECT_EQ(CountOf("indian_rummy_match_end"), 2);
}

}  // namespace
}  // namespace orlimar::rummy
