/*
 * Plays rummy hands from a stacked deck through simulated taps, drags and waits, then reads the
 * labels, the coins and the table's state. DealOut comes first in each table test, since it
 * registers and opens the scene that the later helpers look into. Cards are named by their short
 * text and looked up when a gesture is made, so a tap or drag goes to where the card lies at that
 * moment. The profile test at the end needs no scene and calls its manager directly.
 */
#include "games/rummy/profiles.hpp"
#include "games/rummy/rummy_scene.hpp"
#include "rules/rummy/written_cards.hpp"
#include "support/rummy_fixture.hpp"

namespace orlimar::rummy {
namespace {

// Sorted by suit it is one Group of the kings away from winning.
constexpr char kNearlyDone[] = "2S 3S 4S 5S 6H 7H 8H 9D 10D JD KS KH KC";
constexpr int kCoins = 100;

class RummyTable : public RummyTest {
 protected:
  // A table of three, with the aces wild.
  void DealOut(const char* ownHand) {
    const Group hand = Read(ownHand);
    Group pile = Without(CreateCards(), hand);
    // Index 0 stays out of the shuffle, so the card that sets the joker is still the first of
    // CreateCards. The span views the pile's storage, so the shuffle has to be done before the
    // insert below, which may reallocate.
    std::span aboveWildJoker = std::span(pile).subspan(1);
    Random(3).Shuffle(aboveWildJoker);
    pile.insert(pile.end(), hand.begin(), hand.end());

    StartScratch();
    driver->SetCoins(kCoins);
    // The builder copies the pile, because it stays registered after this method's local deck is
    // gone.
    GetStage().scenes.Register("dealt_game_scene", [pile](Node& root) {
      BuildTable(root, IndianRummyDeck(root.GetRandom(), pile), {0, 2, 3});
    });
    driver->Open("dealt_game_scene");
    driver->Until(10, "Not Correct");
    driver->Wait(0.3);
  }

  void ExpectWinPaidOnce() {
    driver->Until(8, "game_over_menu");
    // The extra time would let a second payment arrive before the coins are read.
    driver->Wait(5);
    EXPECT_EQ(driver->TextOf("title"), "You Win");
    EXPECT_EQ(driver->Coins(), kCoins + 2 * kAnte);
  }
};

TEST_F(RummyTable, AWinStandsWhateverIsMovedAfterIt) {
  DealOut(kNearlyDone);
  // Sorted by suit, 9D 10D JD is a run and costs nothing; spades 2+3+4+5+10 = 24, hearts 6+7+8+10
  // = 31 and KC 10 make 65.
  EXPECT_EQ(driver->TextOf("score"), "65");
  Select(Read("KS KH KC"));
  driver->Tap("group");
  driver->Wait(0.3);
  for (const char* label : {"Set", "1st Life", "2nd Life", "Pure Sequence"}) EXPECT_TRUE(driver->Shows(label)) << label;

  // If this move still counted, it would break both the set of kings and the heart run, and the
  // score would leave 0.
  driver->Drag(GripOf(Read("KS")[0]), GripOf(Read("7H")[0]));
  EXPECT_EQ(driver->TextOf("score"), "0");
  ExpectWinPaidOnce();
}

TEST_F(RummyTable, AWinInTheOwnTurnNeedsNoDraw) {
  DealOut(kNearlyDone);
  ASSERT_TRUE(AwaitOwnTurn());
  Select(Read("KS KH KC"));
  driver->Tap("group");
  ExpectWinPaidOnce();
}

TEST_F(RummyTable, ShowIsOfferedForTheLastCardThatCounts) {
  DealOut(kNearlyDone);
  ASSERT_TRUE(AwaitOwnTurn());
  const IndianRummyCard drawn = Deck().HideCardDeck().back();
  Draw(ClosedPile());
  for (const char* meld : {"KS KH KC", "6H 7H 8H"}) {
    Select(Read(meld));
    driver->Tap("group");
    driver->Wait(0.3);
  }
  // The fourteenth card is still in the hand, so the melds alone do not end the game.
  EXPECT_FALSE(Table().IsGameOver());
  Select({&drawn, 1});
  driver->Tap("show");
  ExpectWinPaidOnce();
}

TEST_F(RummyTable, ATurnLowersTheSelectionAndGroupWaitsForTheDrawnCard) {
  DealOut(kNearlyDone);
  const Group pair = Read("2S KH");
  Select(pair);
  EXPECT_EQ(ViewOf(pair[0]).Position().y, CardView::kRaise);
  ASSERT_TRUE(AwaitOwnTurn());
  EXPECT_EQ(ViewOf(pair[0]).Position().y, 0);

  Select(pair);
  driver->Tap(ClosedPile());
  ASSERT_TRUE(Person().IsCardMoving());
  driver->Tap("group");
  driver->Wait(0.6);
  EXPECT_EQ(Flatten(Person().AllCards()).size(), 14u);
  // Still the four suits; a group made of the pair would have been a fifth.
  EXPECT_EQ(Person().AllCards().size(), 4u);
}

TEST_F(RummyTable, WithoutADrawACardOnlyMovesWithinTheHand) {
  DealOut(kNearlyDone);
  driver->Tap(ClosedPile());
  driver->Drag(GripOf(Read("KC")[0]), ViewOf(Read("KS")[0]).CanvasPosition() + Vec2(-20, 0));
  EXPECT_TRUE(Contains(Person().AllCards().front(), Read("KC")[0]));
  // KC was alone in its group, so moving it leaves three of the four.
  EXPECT_EQ(Person().AllCards().size(), 3u);

  ASSERT_TRUE(AwaitOwnTurn());
  driver->Drag(GripOf(Read("2S")[0]), OpenPile());
  EXPECT_EQ(Person().PlayerCards().size(), 13u);
  EXPECT_TRUE(Person().MayDraw());
}

// Whose turn it is shows on its seat: a computer's ring alone fills only a sliver, for a second.
TEST_F(RummyTable, OnlyTheSeatWhoseTurnItIsIsMarked) {
  DealOut(kNearlyDone);
  const auto& players = Table().Players();
  const auto marked = [](const IndianRummyPlayer* player) { return player->marks.Border2.IsActive(); };
  for (bool ownTurn : {false, true}) {
    const auto turnOf = [&] { return std::ranges::find_if(players, &IndianRummyPlayer::IsTurn); };
    // Person().IsTurn() is also false while nobody is on turn, hence the check that some seat has
    // it.
    ASSERT_TRUE(driver->WaitUntil(40, [&] { return turnOf() != players.end() && Person().IsTurn() == ownTurn; }));
    driver->Wait(0.6);
    for (const IndianRummyPlayer* player : players) {
      EXPECT_EQ(marked(player), player->IsTurn()) << player->playerIndex;
      EXPECT_FLOAT_EQ(player->seat.portrait.Scale().x, player->IsTurn() ? 1.2f : 1) << player->playerIndex;
    }
    EXPECT_EQ(std::ranges::count_if(players, marked), 1);
  }
}

TEST_F(RummyTable, TheBackKeyAsksBeforeLeaving) {
  DealOut(kNearlyDone);
  driver->PressKey(Key::kEscape);
  driver->Until(1, "Go Back To Lobby");
  driver->TapWhenReady(2, "Yes");
  driver->Until(5, scene::kLobby);
}

TEST(RummyProfiles, NoTwoShareANameOrAPicture) {
  Random random(1);
  for (int table = 0; table < 200; ++table) {
    IndianRummyProfileManager profiles;
    std::set<std::string> seen;
    for (int seat = 1; seat < kSeatCount; ++seat) {
      const IndianRummyProfile profile = profiles.GetProfile(random);
      // Names and pictures go into one set, the picture as digits, so a repeat of either makes its
      // insert fail.
      ASSERT_TRUE(seen.insert(profile.name).second && seen.insert(std::to_string(profile.picture)).second);
    }
  }
}

}  // namespace
}  // namespace orlimar::rummy
