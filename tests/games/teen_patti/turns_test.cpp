/*
 * Drives single betting turns and whole laps at a table of five seats, with fixed hands and a
 * wallet the test chooses. SitDown builds the scene, fills playerList and lays out the stacks, so
 * it has to run before the helpers that reach through Ui(). After it, OpenTurn exposes the
 * controls for one turn of the person and counts its end in turnsEnded, while StartBetting and
 * PlayLaps let the call system pass the turn round. Money is checked in two places, the wallet,
 * which includes what lies on the table, and the stack in playerChips, so a stake lowers both.
 */
#include <gmock/gmock.h>

#include "games/teen_patti/match/call_system.hpp"
#include "games/teen_patti/ui_manager.hpp"
#include "services/adverts/ad_manager.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::teen_patti {
namespace {

// The table without its match: a test seats the players and hands out single turns, or whole laps.
class TeenPattiTurns : public AppTest {
 protected:
  using Hands = std::array<const char*, kSeatCount>;
  // Indexed by seat. The person at 0 holds a pair of kings, which beats the high card of seat 1 in
  // a side show.
  static constexpr Hands kHands = {"KS KH 4D", "2C 5D 9H", "3C 6D 10H", "7C 7D 7H", "AS QH 8D"};

  void SitDown(int coins = 60000, const Hands& hands = kHands) {
    Node& root = StartScratch([](Node& scene) {
      TableView view = BuildTableView(scene);
      // The pool and the call system both take the manager by reference, so it is added first.
      auto& ui = AddGroup(scene, "UIManager").AddComponent<TeenPattieUIManager>(std::move(view));
      scene.AddComponent<TeenPattiePlayerPool>(ui);
      scene.AddChild("CallSystem").AddComponent<TeenPattieCallSystem>(ui);
    });
    driver->SetCoins(coins);
    calls = root.Find("CallSystem")->GetComponent<TeenPattieCallSystem>();
    auto& pool = *root.GetComponent<TeenPattiePlayerPool>();
    pool.InitAllPlayers();
    for (Player* player : pool.GetPlayers()) {
      // Seat(n) reads this list by position, so it relies on the pool giving its players in seat
      // order.
      Ui().playerList.push_back(&dynamic_cast<TeenPattiePlayer&>(*player));
      player->SetCards(ParseCards(hands.at(player->indexInPlayerPool)));
      for (int pass = 0; pass < kHandSize; ++pass) Ui().playerList.back()->RevealingCard(pass);
    }
    Ui().stack.InitializedPlayerChipsAmount(StartingStack(coins));
    Ui().seats.EnableSeeCardBtn(true);
    driver->Wait(1);
  }

  void OpenTurn(int chaal) {
    Controls().SetCurrentChaal(chaal);
    Ui().ExposeBid(kPerson, [this] { ++turnsEnded; });
    // Long enough for the controls to finish their way up; until then a tap on them does nothing.
    driver->Wait(1.1);
  }

  static void Pack(std::initializer_list<int> seats) {
    for (int seat : seats) Seat(seat).isPacked = true;
  }
  static TeenPattieUIManager& Ui() { return *TeenPattieUIManager::Instance(); }
  static TeenPattieBidSystem& Controls() { return Ui().view.bidPanel; }
  static TeenPattiePlayer& Seat(int seat) { return *Ui().playerList.at(seat); }
  static bool RingRuns(int seat) { return Ui().view.places[seat].loader.loader.IsRunning(); }
  // As if the person's stack had come down to `stack` from a whole one, the coins off the table untouched.
  void PlayDownTo(int stack) {
    // The wallet keeps the coins off the table and swaps the old stack for the new one: 90000 -
    // 50000 + 1100 = 41100. This comes before playerChips changes, since it reads the old stack.
    driver->SetCoins(driver->Coins() - Seat(kPerson).playerChips + stack);
    Seat(kPerson).playerChips = stack;
    Ui().stack.UpdateClientPlayerAmountInUI("", false);
  }
  static int PotAmount() { return Ui().pot.TotalBidAmountInARound(); }

  // Starts the betting at `first`, a new lap after each.
  void StartBetting(int first) {
    calls->CallSystem_Index = first;
    const std::vector<IPlayerCall*> seats(Ui().playerList.begin(), Ui().playerList.end());
    // The callback for a lap's end hands itself on to the next lap, so the betting keeps going
    // round. It lives in a member because the laps run on after this method has returned.
    nextLap = [this, seats] { calls->StartCallIteration(seats, 0, nextLap); };
    calls->StartCallIteration(seats, 0, nextLap);
  }

  // Starts the betting at `first`, with the person staking a chaal at every turn. Answers the seats whose turns opened
  // within `seconds`, and when each opened; `chaals` tells when the person staked.
  std::vector<std::pair<int, double>> PlayLaps(int first, double seconds) {
    StartBetting(first);
    std::vector<std::pair<int, double>> turns;
    std::array<bool, kSeatCount> onTurn{};
    for (const double end = driver->Time() + seconds; driver->Time() < end;) {
      driver->RunFrame();
      for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool running = RingRuns(seat);
        // A turn opens on the frame where the ring runs and did not on the frame before, so a long
        // turn is noted once.
        if (running && !onTurn[seat]) turns.emplace_back(seat, driver->Time());
        onTurn[seat] = running;
      }
      // The controls can be open but still on their way up, so the stake waits until the button
      // takes a tap.
      if (Ui().person.IsOpen() && driver->CanTap("chaal")) {
        driver->Tap("chaal");
        chaals.push_back(driver->Time());
      }
    }
    return turns;
  }

  int turnsEnded = 0;
  std::vector<double> chaals;
  std::function<void()> nextLap;
  TeenPattieCallSystem* calls = nullptr;
};

TEST_F(TeenPattiTurns, EveryLapStartsAtTheFirstCallerAndPassesOverPackedSeats) {
  // Trails never pack and never ask for a side show.
  SitDown(60000, {"KS KH 4D", "7C 7D 7H", "3C 6D 10H", "2C 5D 9H", "8S 8H 8D"});
  Pack({2, 3});
  const auto turns = PlayLaps(1, 30);
  ASSERT_GE(turns.size(), 6);
  std::vector<int> seats;
  for (const auto& [seat, at] : std::span(turns).first(6)) seats.push_back(seat);
  EXPECT_THAT(seats, testing::ElementsAre(1, 4, 0, 1, 4, 0));
  // The next lap waits a second after the person's chaal.
  const double pause = turns[3].second - chaals.at(0);
  EXPECT_NEAR(pause, 1, 0.05);
}

TEST_F(TeenPattiTurns, APotAtItsLimitEndsTheHandAfterThatTurn) {
  SitDown();
  double completedAt = 0;
  calls->handCompleted.Connect(Ui(), [&] { completedAt = driver->Time(); });
  // Leaves the pot at 51150, 50 short of its limit; the person's blind stake of 50 brings it to
  // exactly 51200.
  Ui().pot.TakeComputerStake(1, POT_LIMIT - 50);
  driver->Wait(4);
  Controls().SetCurrentChaal(50);
  PlayLaps(0, 1.2);
  EXPECT_TRUE(driver->Shows("Pot limit has reached 51200"));
  driver->Wait(2);
  EXPECT_NEAR(completedAt - chaals.at(0), 1.5, 0.05);
  // Seat 1 would be next, yet its turn does not open. Nobody has packed either, so it is the pot
  // that ended the hand.
  EXPECT_FALSE(RingRuns(1));
  EXPECT_EQ(TotalActivePlayer(Ui().Hands()), kSeatCount);
}

TEST_F(TeenPattiTurns, AHalfStakeIsPaidOnceAndTheStackCountsDownToTheTruth) {
  SitDown();
  // Seat 4 plays before the person. With it seen and the person blind, the stake is half the
  // current chaal, 25, and one step up is 50.
  Seat(4).isBlind = false;
  OpenTurn(50);
  driver->Tap("plus");
  EXPECT_EQ(driver->TextOf("chaal"), "DOUBLE\n50");
  driver->Tap("minus");
  EXPECT_EQ(driver->TextOf("chaal"), "BLIND\n25");
  driver->Tap("chaal");
  // Click goes to the button directly, so these stand for answers that come after the turn was
  // already played; none may pay, pack or end the turn again.
  for (Button* button : {&Controls().confirmBtn, &Controls().packBtn, &Controls().sideShowBtn}) button->Click();
  // The stack's label counts down over time and needs this wait to reach 50000 - 25.
  driver->Wait(2);
  EXPECT_EQ(turnsEnded, 1);
  EXPECT_FALSE(Seat(0).isPacked);
  EXPECT_EQ(driver->Coins(), 59975);
  EXPECT_EQ(driver->TextOf("stack_amount"), "49975");
  EXPECT_EQ(driver->TextOf("pot_amount"), "25");
  EXPECT_EQ(driver->TextOf("dealer_title_text"), "YOU a Blind of 25");
}

TEST_F(TeenPattiTurns, AtTheLimitTheLabelIsWhatIsPaid) {
  SitDown();
  Seat(0).isBlind = false;
  // A seen person after a blind seat owes double, which would be 25600 here; the limit holds it to
  // 12800.
  OpenTurn(CHAAL_LIMIT);
  EXPECT_EQ(driver->TextOf("chaal"), "CHAAL\n12800");
  EXPECT_FALSE(driver->CanTap("plus"));
  driver->Tap("chaal");
  EXPECT_EQ(PotAmount(), 12800);
}

TEST_F(TeenPattiTurns, TheFifthBlindTurnIsPlayedSeen) {
  SitDown();
  // With the counter already at its limit, opening the turn shows the cards by itself, and the
  // stake doubles from 100 to 200 as for a seen hand.
  Seat(0).blindCounter = blindLimit;
  OpenTurn(100);
  EXPECT_EQ(driver->TextOf("chaal"), "CHAAL\n200");
  EXPECT_TRUE(driver->Shows("card:KS"));
  EXPECT_EQ(driver->TextOf("hand_rank"), "Pair");
}

TEST_F(TeenPattiTurns, TheCardsCanBeSeenAfterEveryoneElseHasPacked) {
  SitDown();
  Pack({1, 2, 3, 4});
  // No turn is open here, so seeing the cards does not depend on the betting controls.
  driver->Tap("see_cards");
  driver->Until(1, "card:KS");
}

TEST_F(TeenPattiTurns, AShowKeepsItsNameAndEndsTheBetting) {
  SitDown(7000);
  Pack({1, 2, 3});
  OpenTurn(3200);
  // Seen against the blind seat 4, the person pays twice 3200 for the show: 7000 - 6400 leaves
  // 600.
  driver->Tap("see_cards");
  EXPECT_EQ(driver->TextOf("side_show"), "SHOW");
  bool due = false;
  Ui().sideShow.showdownDue.Connect(Ui(), [&] { due = true; });
  driver->Tap("side_show");
  EXPECT_TRUE(driver->WaitUntil(3.1, [&] { return due; }));
  EXPECT_EQ(driver->Coins(), 600);
  EXPECT_EQ(Seat(0).playerChips, 600);
  // The show takes over from the turn, so the callback that would pass the turn on is not run.
  EXPECT_EQ(turnsEnded, 0);
}

TEST_F(TeenPattiTurns, ThePersonAnswersASideShowAndSilenceRejectsIt) {
  SitDown();
  Ui().sideShow.Ask(1, 0, [this] { ++turnsEnded; });
  driver->Tap("side_show_accept");
  driver->Until(3.2, "YOU  has won the side show");
  EXPECT_TRUE(Seat(1).isPacked);
  EXPECT_TRUE(driver->Shows("card:9H"));

  Ui().sideShow.Ask(2, 0, [this] { ++turnsEnded; });
  // The time to answer is not quite over after 8.5 seconds; within the next one, silence counts as
  // a no.
  driver->Wait(8.5);
  EXPECT_EQ(turnsEnded, 1);
  driver->Until(1, "YOU  rejected SideShow");
  EXPECT_EQ(turnsEnded, 2);
  // Seat 1 lost its side show and is packed; the rejected one packs nobody.
  EXPECT_EQ(TotalActivePlayer(Ui().Hands()), 4);
}

TEST_F(TeenPattiTurns, AStakeIsNeverMoreThanTheStack) {
  // Of 90000 coins a stack of 50000 goes on the table; it has come down to 1100.
  SitDown(90000);
  PlayDownTo(1100);
  // With seat 4 seen as well, the person owes the plain 6400, far above the 1100 left.
  Seat(0).isBlind = Seat(4).isBlind = false;
  OpenTurn(6400);
  EXPECT_FALSE(driver->CanTap("chaal"));
  // The 40000 off the table do not make a new stack, so the person goes home with every coin.
  EXPECT_TRUE(driver->Shows("Out of coin going back to lobby"));
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 41100);
}

TEST_F(TeenPattiTurns, AStakeThatTheStackPaysIsTakenWhenTheWalletHoldsLessThanTheCurrentChaal) {
  struct Case {
    int coins;
    int chaal;
    bool afterSeen;
    int stake;
  };
  // The whole wallet is on the table. A blind person pays half after a seen seat, and half the limit above it.
  for (const Case& play : {Case{5000, 6400, true, 3200}, Case{10000, CHAAL_LIMIT, false, 6400}}) {
    Restart();
    SitDown(play.coins);
    Seat(4).isBlind = !play.afterSeen;
    OpenTurn(play.chaal);
    ASSERT_TRUE(driver->CanTap("chaal")) << play.chaal;
    EXPECT_EQ(driver->TextOf("chaal"), "BLIND\n" + std::to_string(play.stake)) << play.chaal;
    driver->Tap("chaal");
    EXPECT_EQ(turnsEnded, 1) << play.chaal;
    EXPECT_EQ(Seat(kPerson).playerChips, play.coins - play.stake) << play.chaal;
    EXPECT_EQ(driver->Coins(), play.coins - play.stake) << play.chaal;
    // The fixture outlives Restart, so its counter has to be set back for the next case.
    turnsEnded = 0;
  }
}

TEST_F(TeenPattiTurns, TheControlsOfferWhatTheStackHoldsAndARefillBringsTheCoinsOffTheTable) {
  // 100000 coins are off the table.
  SitDown(150000);
  PlayDownTo(1100);
  OpenTurn(800);
  EXPECT_EQ(driver->TextOf("chaal"), "BLIND\n800");
  // Doubling would take 1600 from a stack of 1100.
  EXPECT_FALSE(driver->CanTap("plus"));

  // Seen, the person owes 1600: the refill takes over, once.
  driver->Tap("see_cards");
  driver->Wait(1.1);
  auto& refill = dynamic_cast<Button&>(driver->Get("refill"));
  driver->Tap("refill");
  // A second answer to the same panel: the stack must grow by 50000 once, from 1100 to 51100. The
  // wallet stays at 101100, because a refill moves coins onto the table without adding new ones.
  refill.Click();
  driver->Until(1.2, "Coin Refilled");
  EXPECT_EQ(driver->Coins(), 101100);
  EXPECT_EQ(driver->TextOf("stack_amount"), "51100");
  EXPECT_TRUE(driver->CanTap("plus"));
  driver->Tap("chaal");
  EXPECT_EQ(turnsEnded, 1);
  driver->Wait(2);
  EXPECT_EQ(driver->TextOf("stack_amount"), "49500");
  EXPECT_EQ(driver->Coins(), 99500);
}

// Tapped where it is on the panel's way in, the refill does nothing; once the panel stands, it refills.
TEST_F(TeenPattiTurns, TheRefillAnswersOnlyOnceItsPanelHasArrived) {
  SitDown(120000);
  Seat(0).playerChips = 0;
  Controls().SetCurrentChaal(50);
  // OpenTurn is not used, because its wait would let the panel arrive before the early tap.
  Ui().ExposeBid(kPerson, [this] { ++turnsEnded; });
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize);
  ASSERT_TRUE(driver->WaitUntil(1, [&] {
    const Node* refill = driver->Find("refill");
    return refill && canvas.Contains(refill->CanvasPosition());
  }));
  const Vec2 onTheWay = driver->Get("refill").CanvasPosition();
  driver->Tap(onTheWay);
  // The button has moved on since, which proves that the tap came during the way in.
  EXPECT_NE(driver->Get("refill").CanvasPosition(), onTheWay);
  driver->Wait(1);
  EXPECT_EQ(Seat(kPerson).playerChips, 0);
  driver->Tap("refill");
  EXPECT_EQ(Seat(kPerson).playerChips, 50000);
}

// Tapped where it is on the controls' way up, the chaal stakes nothing; once they stand, it does.
TEST_F(TeenPattiTurns, TheControlsAnswerOnlyOnceTheyHaveArrived) {
  SitDown();
  Controls().SetCurrentChaal(50);
  Ui().ExposeBid(kPerson, [this] { ++turnsEnded; });
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize);
  // Stops on the first frame that has the button's position on the canvas, since a tap outside it
  // could not show that the controls ignore an early answer.
  ASSERT_TRUE(driver->WaitUntil(1, [&] {
    const Node* chaal = driver->Find("chaal");
    return chaal && canvas.Contains(chaal->CanvasPosition());
  }));
  const int stack = Seat(kPerson).playerChips;
  const Vec2 onTheWay = driver->Get("chaal").CanvasPosition();
  driver->Tap(onTheWay);
  EXPECT_NE(driver->Get("chaal").CanvasPosition(), onTheWay);
  EXPECT_EQ(turnsEnded, 0);
  EXPECT_EQ(Seat(kPerson).playerChips, stack);
  driver->Wait(1);
  driver->Tap("chaal");
  EXPECT_EQ(turnsEnded, 1);
}

TEST_F(TeenPattiTurns, WithoutTheCoinsForARefillThePersonGoesHome) {
  SitDown(40000);
  // The whole wallet of 40000 is less than the 50000 a refill takes.
  Seat(0).playerChips = 0;
  OpenTurn(50);
  EXPECT_TRUE(driver->Shows("Out of coin going back to lobby"));
  driver->Until(5, scene::kLobby);
}

TEST_F(TeenPattiTurns, TheAdvertOfferGrantsAStackAndEndsTheTurn) {
  SitDown();
  Seat(0).playerChips = 0;
  OpenTurn(50);
  Ui().view.RewardPanel.dialog.Open();
  driver->TapWhenReady(1, "reward_yes");
  EXPECT_TRUE(driver->WaitUntil(8, [this] { return turnsEnded == 1; }));
  // Asks for the advert again after the grant: the wallet must stay at 60000 + 50000 and not gain
  // a second stack.
  Ui().refill.WatchAd();
  driver->Wait(8);
  EXPECT_EQ(driver->Coins(), 110000);
  EXPECT_EQ(Seat(0).playerChips, 50000);
}

TEST_F(TeenPattiTurns, ThePersonsRingWaitsForAnAdvertOverTheTable) {
  SitDown();
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(driver->Shows("advert_interstitial"));
  StartBetting(kPerson);
  // Longer than the 15 seconds a ring runs, so a ring started under the advert would have packed
  // the person by now.
  driver->Wait(20);
  EXPECT_TRUE(Ui().person.IsOpen());
  EXPECT_FALSE(RingRuns(kPerson));

  driver->Tap("close_advert");
  driver->Wait(0.1);
  EXPECT_TRUE(RingRuns(kPerson));
  // The ring still runs 14.6 seconds after the advert closed; one second later it is past 15 and
  // the person is packed.
  driver->Wait(14.5);
  EXPECT_FALSE(Seat(0).isPacked);
  driver->Wait(1);
  EXPECT_TRUE(Seat(0).isPacked);
}

TEST_F(TeenPattiTurns, ASideShowAskedUnderAnAdvertWaitsForThePersonsAnswer) {
  SitDown();
  AdManager::Instance()->ShowInterstitialAdForced();
  ASSERT_TRUE(driver->Shows("advert_interstitial"));
  Ui().sideShow.Ask(1, 0, [this] { ++turnsEnded; });
  driver->Wait(20);
  EXPECT_EQ(turnsEnded, 0);

  driver->Tap("close_advert");
  driver->Wait(1.1);
  // The countdown starts once the advert is closed, so the 20 seconds under it have cost no time
  // to answer.
  EXPECT_EQ(driver->TextOf("side_show_time"), "8s");
  driver->Tap("side_show_accept");
  driver->Until(3.2, "YOU  has won the side show");
  EXPECT_EQ(turnsEnded, 1);
}

TEST_F(TeenPattiTurns, ASplitPotPaysHalfEachAndReturnsEveryChip) {
  SitDown();
  // The stakes come to 51251, an odd sum: each half is 25625, and the one coin left over goes to
  // neither winner.
  for (int stake : {12800, 12800, 12800, 12800, 50, 1}) Ui().pot.TakeComputerStake(1, stake);
  Ui().pot.AnimateWinnerAmount(2);
  Ui().pot.AnimateWinnerAmountSecond(0);
  driver->Wait(0.6);
  EXPECT_EQ(driver->Find("chip"), nullptr);
  EXPECT_EQ(BidCoinManager::Instance()->node.ChildCount(), 25);
  Ui().pot.WinnigMoney({2, 0});
  EXPECT_EQ(driver->Coins(), 60000 + 25625);
  EXPECT_EQ(Seat(2).playerChips, 50000 + 25625);
  EXPECT_EQ(PotAmount(), 0);
}

TEST_F(TeenPattiTurns, ATipComesBackAndTheSampleHeapStaysOutOfThePot) {
  SitDown();
  TeenPattieCardAnimate& animator = Ui().view.places[kPerson].bidHolderAnimate;
  const Node& coins = *animator.node.Find("dummy_coins");
  animator.StartTipAmountAni(Ui().view.pot);
  driver->Wait(0.2);
  EXPECT_NE(coins.Position(), Vec2(0, 0));
  driver->Wait(0.2);
  EXPECT_EQ(coins.Position(), Vec2(0, 0));
  EXPECT_FALSE(animator.node.IsActive());

  Node& heap = Ui().node.AddChild("heap").AddComponent<TestCoinSystem>().node;
  driver->Wait(0.1);
  EXPECT_EQ(heap.ChildCount(), 20);
  // Had the sample's coins gone to the shared manager, this count would have grown by the heap's
  // 20.
  EXPECT_EQ(BidCoinManager::Instance()->node.ChildCount(), 24);
}

TEST_F(TeenPattiTurns, ThePromptRunsItsLatestActionAndThenLetsTapsThrough) {
  SitDown();
  std::vector<int> answered;
  Ui().panels.DisplayPanel([&](bool) { answered.push_back(1); });
  // This replaces the action of the call before. Okay answers false, which records 2; a 1 would
  // mean the old action ran, a 3 the wrong answer.
  Ui().panels.ResumeWindow([&](bool resume) { answered.push_back(resume ? 3 : 2); });
  driver->Wait(0.4);
  EXPECT_FALSE(driver->CanTap("see_cards"));
  driver->Tap("Okay");
  EXPECT_THAT(answered, testing::ElementsAre(2));
  EXPECT_TRUE(driver->CanTap("see_cards"));
}

}  // namespace

}  // namespace orlimar::teen_patti
