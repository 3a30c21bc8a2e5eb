/*
 * Plays Andar Bahar rounds by tapping and checks the table against its own bookkeeping. One
 * journey follows a long round whose deal is known beforehand; the other bets at random for forty
 * rounds. There BetAtRandom adds to the round's stakes, SideOfTheMatch names the winner from the
 * cards, and a local wallet is compared with the coins before and after the payout.
 */
#include <set>

#include "support/andar_bahar_fixture.hpp"

namespace orlimar::andar_bahar {
namespace {

class AndarBaharJourney : public AndarBaharTest {
 protected:
  // Bets a random amount on a random side, or lets the betting pass. Returns when it is closed.
  void BetAtRandom(Random& random, Stakes& stakes) {
    driver->Wait(0.6);
    for (int presses = random.Range(0, 9); presses > 0; --presses) {
      TapFor(random.Pick(kSides), random.Chance(0.75f) ? "plus" : "minus");
    }
    if (random.Chance(0.75f)) {
      // The amount is read before the tap, and added to what an earlier betting of the same round
      // put on that side.
      const Side side = random.Pick(kSides);
      stakes[side] += std::stoi(driver->TextOf(kSideLooks[side].Named("amount")));
      TapFor(side, "bet");
    } else if (driver->CanTap("skip")) {
      driver->Tap("skip");
    }
    // ASSERT needs a void function, so the stakes come back through the parameter.
    ASSERT_TRUE(driver->WaitUntil(10, [this] { return !IsBetting(); }));
  }

  // Judged from the cards on screen alone: the side on which the one other card of the main card's value lies.
  Side SideOfTheMatch() {
    std::vector<const CardVisual*> matches;
    const auto& main = dynamic_cast<CardVisual&>(Part("cards").Child(0));
    for (Node* node : Part("cards").Children()) {
      const auto& card = dynamic_cast<CardVisual&>(*node);
      EXPECT_TRUE(card.IsShown() && !card.Flipped());
      if (&card != &main && card.GetCard().value == main.GetCard().value) matches.push_back(&card);
    }
    // This check does not stop the function; with no match, at(0) below throws instead of reading
    // past the end.
    EXPECT_EQ(matches.size(), 1);
    const auto gapTo = [&](const char* area) {
      return std::abs(matches.at(0)->Position().x - Part(area).Position().x);
    };
    return gapTo("area_andar") < gapTo("area_bahar") ? Side::kAndar : Side::kBahar;
  }
};

TEST_F(AndarBaharJourney, FromTheDoorWithTheLeastCoinsThroughAWinAndBack) {
  // One bet of 500 empties the wallet, so the second betting can only be passed, and the win
  // brings back twice 500.
  Enter(500);
  driver->Until(2, "Game will start in 1");
  driver->Until(2, "Starting game");
  const Deal deal = AwaitLongRound();
  const SideLook& winner = kSideLooks[deal.WinningSide()];
  const int xp = driver->Xp();
  EXPECT_TRUE(driver->Shows("card:" + CardName(deal.MainCard())));

  TapFor(deal.WinningSide(), "bet");
  EXPECT_EQ(driver->Coins(), 0);
  EXPECT_EQ(driver->TextOf(winner.Named("stake_0") + "_amount"), "500");
  driver->TapWhenReady(12, "skip");
  EXPECT_TRUE(driver->Shows("card:" + CardName(deal.cards[2])));
  driver->Until(kLongestRound, std::string(winner.name) + " Wins");
  driver->Until(6, "Game will start in 3");
  EXPECT_EQ(driver->TextOf("coins"), "1000");
  EXPECT_EQ(driver->Xp(), xp + 1);

  driver->PressKey(Key::kEscape);
  Press("Yes");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 1000);
  EXPECT_EQ(CountOf("andarbahar_match_start"), 1);
  ASSERT_EQ(CountOf("andarbahar_match_complete"), 1);
  const auto end = std::ranges::find(events, "andarbahar_match_complete", &TelemetryEvent::name);
  EXPECT_EQ(*end->Find("total_coin"), EventParameter::Value(1000));
}

TEST_F(AndarBaharJourney, ManyRoundsPayTheSideOfTheMatchAndNothingElse) {
  constexpr int kRounds = 40;
  int wallet = 1000000;
  Enter(wallet);
  Random random(3);
  std::set<int> bettingCounts;
  std::set<std::string> neighbours;
  std::optional<Side> lastWinner;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Stakes stakes{};
    int bettings = 0;
    // BetAtRandom returns once its betting is closed, so none is counted twice.
    for (;; ++bettings) {
      ASSERT_TRUE(driver->WaitUntil(kLongestRound, [this] { return IsBetting() || HasResult(); }));
      if (HasResult()) break;
      BetAtRandom(random, stakes);
    }
    // Stakes are checked while the result is up, the payout after it has gone. With 300 on Andar
    // and 200 on Bahar, an Andar win takes 500 here and adds 600 below.
    wallet -= stakes.andar + stakes.bahar;
    ASSERT_EQ(driver->Coins(), wallet);

    const Side winner = SideOfTheMatch();
    ASSERT_TRUE(driver->Shows(kSideLooks[winner].Named("glow")));
    ASSERT_TRUE(driver->Shows(std::string(kSideLooks[winner].name) + " Wins"));
    const int dealt = Part("cards").ChildCount() - 1;
    ASSERT_EQ(bettings, dealt <= 2 ? 1 : 2);
    // Cards go to the sides in turn. If Andar won last, Bahar opens: three cards end on Bahar, a
    // new winner, while two or four end on Andar again.
    if (lastWinner) ASSERT_EQ(winner == *lastWinner, dealt % 2 == 0) << "a round opens on the side that lost the last";
    lastWinner = winner;
    bettingCounts.insert(bettings);
    neighbours.insert(*Part("seat_1").Find("seat_name")->ShownText());

    ASSERT_TRUE(driver->WaitUntil(6, [this] { return !HasResult(); }));
    wallet += 2 * stakes[winner];
    ASSERT_EQ(driver->Coins(), wallet);
    ASSERT_EQ(driver->TextOf("coins"), std::to_string(wallet));
  }
  // A round gives one point, whatever was bet or won.
  EXPECT_EQ(driver->Xp(), kRounds);
  EXPECT_EQ(bettingCounts.size(), 2);
  EXPECT_GT(neighbours.size(), 3);
}

}  // namespace
}  // namespace orlimar::andar_bahar
