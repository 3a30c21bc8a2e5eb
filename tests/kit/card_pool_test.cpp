/*
 * Tests a CardPool from dealing to reset on a scratch scene, in the time that driver->Wait lets
 * pass. Deal queues the cards, reveals them, lays them out and waits for the slide, so a test
 * starts with a hand at rest. The tests then act through the pool or by taps and drags, and read
 * the outcome from the card views and the pool's lists, with places measured from the pivot and
 * the target.
 */
#include "kit/cards/card_pool.hpp"

#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

// The listener gets the actual place, so that a failure prints it. Less than 0.1 apart counts as
// equal.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 0.1f;
}

class CardPoolTest : public AppTest {
 protected:
  CardPoolTest() {
    pool.pivot = {0, -200};
    pool.target = {-50, 40};
  }

  void Deal(std::string_view names) {
    pool.AddCardsInPool(ParseCards(names));
    pool.RevealAllCardsFromQueue(0);
    pool.LayOutHand();
    driver->Wait(0.6);
  }
  // Finds a card by its value and not by its node's name, which is card:back while the card lies
  // face down.
  CardVisual& View(std::string_view name) { return pool.ViewOf(*ParseCard(name)); }

  CardPool& pool = StartScratch().AddChild("pool").AddComponent<CardPool>();
};

TEST_F(CardPoolTest, ARowIsCentredOnThePivotAndFollowsANewOrder) {
  pool.CardScaling = 0.5f;
  Deal("2C 3C 4C 5C");
  // Four cards 100 apart span 300, so the first lies at -150. In the new order 2C is third, at
  // -150 + 200 = 50.
  EXPECT_THAT(View("2C").Position(), IsAt(-150, -200));
  EXPECT_THAT(View("2C").Scale(), IsAt(0.5f, 0.5f));
  EXPECT_TRUE(View("2C").Flipped());

  pool.SyncRevealedCards(ParseCards("5C 3C 2C 4C"), false, false);
  driver->Wait(0.6);
  EXPECT_EQ(pool.HandCards(), ParseCards("5C 3C 2C 4C"));
  EXPECT_THAT(View("2C").Position(), IsAt(50, -200));
  EXPECT_EQ(View("4C").SiblingIndex(), 3);
  EXPECT_THROW(pool.SyncRevealedCards(ParseCards("AS"), false, false), std::out_of_range);
}

TEST_F(CardPoolTest, AFanOpensWithTheHandAndASingleCardStandsUpright) {
  pool.poolStyle = PoolStyle::ROUNDED;
  Deal("2C");
  EXPECT_THAT(View("2C").Position(), IsAt(0, -200));
  EXPECT_NEAR(View("2C").Rotation(), 0, 0.01);
  Deal("3C");
  EXPECT_THAT(View("2C").Position(), IsAt(-32.72f, -200.21f));
  Deal("4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
  EXPECT_THAT(View("AC").Position(), IsAt(391.09f, -230.78f));
  EXPECT_NEAR(View("2C").Rotation(), 10, 0.01);
  EXPECT_NEAR(View("AC").Rotation(), -10, 0.01);
}

TEST_F(CardPoolTest, FlipsSpareTheExceptedAndThoseAlreadyTurned) {
  Deal("2C 3C 4C");
  // Dealt cards lie face down, for which Flipped() is true. Turning 2C up first gives the flip
  // below one card to skip, besides index 2, which it excepts.
  pool.FlipCard(0, 0);
  pool.FlipAllCardsForTeenPattie({2}, 0.1f);
  driver->Wait(0.4);
  EXPECT_TRUE(View("3C").Flipped());
  driver->Wait(0.4);
  EXPECT_TRUE(driver->Shows("card:2C") && driver->Shows("card:3C") && !driver->Shows("card:4C"));
  pool.UnFlipAllCards({1});
  EXPECT_TRUE(View("2C").Flipped() && !View("3C").Flipped() && View("4C").Flipped());
}

TEST_F(CardPoolTest, PlayedCardsGoSideBySideAndThenToTheWinner) {
  Deal("2C 3C 4C");
  // AS is not in the hand and gets no card. 4C takes the target itself and 2C lies 50 to its
  // right.
  pool.PlayCards(ParseCards("4C AS 2C"), 0);
  driver->Wait(1.1);
  EXPECT_THAT(driver->Get("card:4C").Position(), IsAt(-50, 40));
  EXPECT_THAT(driver->Get("card:2C").Position(), IsAt(0, 40));
  EXPECT_THAT(View("3C").Position(), IsAt(0, -200));

  bool done = false;
  pool.TakeAwayPlayedCards({500, 100}, [&] { done = true; });
  driver->Wait(0.84);
  EXPECT_THAT(View("2C").CanvasPosition(), IsAt(500, 100));
  EXPECT_THAT(View("2C").Scale(), IsAt(0, 0));
  EXPECT_FALSE(done);
  driver->Wait(0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(pool.node.ChildCount(), 1);
  EXPECT_EQ(pool.instantiatedCards.size(), 1u);
  EXPECT_TRUE(pool.playedCards.empty() && pool.playedCardVisual.empty());
}

TEST_F(CardPoolTest, ACardPlayedDuringALayoutStaysOnTheTargetAndPulsesThere) {
  Deal("2C 3C");
  // This second layout is still moving 2C when it is played, and must not pull it back to the
  // hand.
  pool.LayOutHand();
  bool popped = false;
  pool.PlayCards(ParseCards("2C"), [&] { pool.PopPlayedCard([&] { popped = true; }, 0.4f, 0.1f); });
  EXPECT_TRUE(driver->WaitUntil(1, [&] { return View("2C").Scale().x > 1.19f; }));
  driver->Wait(0.5);
  EXPECT_TRUE(popped);
  EXPECT_THAT(driver->Get("card:2C").Position(), IsAt(-50, 40));
  EXPECT_FLOAT_EQ(View("2C").Scale().x, 1);
}

TEST_F(CardPoolTest, ThePersonChoosesOneCardByDraggingItHighEnoughOrByAClick) {
  Deal("2C 3C");
  std::vector<Cards> chosen;
  const auto note = [&](const Cards& cards) { chosen.push_back(cards); };
  pool.GetPlayedCardsFromPlayerInput(note, true);
  // A rise of 40 is too little and the card goes back. The 41 of the next drag is enough.
  driver->Drag({-50, -200}, {-90, -160});
  driver->Wait(0.6);
  EXPECT_THAT(View("2C").Position(), IsAt(-50, -200));
  EXPECT_TRUE(chosen.empty());

  driver->Drag({-50, -200}, {-90, -159});
  driver->Tap(Vec2(50, -200));
  EXPECT_THAT(chosen, testing::ElementsAre(ParseCards("2C")));

  pool.GetPlayedCardsFromPlayerInput(note, false);
  driver->Tap(Vec2(50, -200));
  EXPECT_EQ(chosen.back(), ParseCards("3C"));
}

TEST_F(CardPoolTest, AResetLeavesNothingEvenOfDoubledAndUnrevealedCards) {
  pool.AddCardsInPool(ParseCards("2C 2C 3C 4C 5C"));
  pool.RevealCardsFromQueue(3, 0);
  // Equal cards stay two entries in the hand.
  EXPECT_EQ(pool.HandCards(), ParseCards("2C 2C 3C"));
  EXPECT_TRUE(pool.CardsInQueue.empty());

  bool done = false;
  pool.ResetPool([&] { done = true; }, 0.2f);
  driver->Wait(0.3);
  EXPECT_TRUE(done);
  EXPECT_EQ(pool.node.ChildCount(), 0);
  EXPECT_TRUE(pool.instantiatedCards.empty() && pool.RevealedCards.empty());
}

}  // namespace
}  // namespace orlimar
