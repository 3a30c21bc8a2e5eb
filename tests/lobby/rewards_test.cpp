/*
 * Plays the lobby's reward features as a player would, with taps, key presses and a clock that the
 * tests move, and then compares the coins, the shown texts and the stored preferences. Waiting
 * times are steered from outside, by writing a time under a preference key or by restarting the
 * app later. Prizes are compared with the amount read off the wheel, since the draw itself is
 * random. Totals written as bare numbers build on a starting balance of 2000.
 */
#include "rules/rewards.hpp"

#include "lobby/lobby_fixture.hpp"
#include "lobby/rewards/simple_wheel.hpp"
#include "services/adverts/house_adverts.hpp"

namespace orlimar {
namespace {

// In seconds, the unit that Restart and Pause take.
constexpr double kDay = 24 * 3600;

class RewardsTest : public LobbyTest {
 protected:
  // The long wait after the tap covers both the turning and the payment, because callers read the
  // balance or close the panel right afterwards.
  void Spin() {
    driver->TapWhenReady(8, "spin");
    driver->Wait(12);
  }
  // The amount on the slice that is nearest to the pointer.
  int AmountUnderPointer() {
    const Node* top = nullptr;
    for (const Node* slice : driver->Get("wheel").Child(0).Children()) {
      const Node* value = slice->Find("slice_value");
      // The pointer is at the high end of the canvas, so the label with the greatest y is the one
      // under it. The wheel needs at least one slice, and its text must begin with a number for
      // stoi.
      if (!top || value->CanvasPosition().y > top->CanvasPosition().y) top = value;
    }
    return std::stoi(*top->ShownText());
  }
};

TEST(WheelOdds, FollowTheWeightsAndGiveTheFirstSliceWithoutAny) {
  Random random(3);
  std::array<int, 3> wins{};
  for (int i = 0; i < 4000; ++i) ++wins.at(rewards::PickByWeight(std::array{1, 0, 3}, random));
  EXPECT_EQ(wins[1], 0);
  // The weights 1, 0 and 3 add up to 4, so the last slice expects 4000 * 3 / 4 = 3000 wins. The
  // standard deviation is about 27, which makes 120 a wide margin.
  EXPECT_NEAR(wins[2], 3000, 120);
  // With a total weight of zero there is nothing to draw by, and index 0 is the agreed answer.
  EXPECT_EQ(rewards::PickByWeight(std::array{0, 0}, random), 0);
}

TEST_F(RewardsTest, TheWheelPaysTheSliceItStopsOnAndOffersTwoMoreSpinsForAdverts) {
  OpenLobby();
  std::vector<std::string> times;
  Lobby().wheel.OnWheelSpin.Connect(Lobby(), [&times](const std::string& time) { times.push_back(time); });
  Press("open_wheel");
  for (int spin = 0; spin < 3; ++spin) {
    const int before = driver->Coins();
    // The first spin is free, and the other two are each bought with an advert.
    if (spin > 0) Press("watch_ad");
    driver->TapWhenReady(8, "spin");
    // Escape while the wheel turns must neither close the panel nor cost the prize, which the
    // lines below go on to check.
    driver->PressKey(Key::kEscape);
    driver->Until(10, "You won");
    const int shown = AmountUnderPointer();
    // The slice is read when the win is announced and again three seconds later, so a wheel that
    // creeps on after the announcement is noticed. The coins have landed by then too.
    driver->Wait(3);
    EXPECT_EQ(AmountUnderPointer(), shown);
    EXPECT_EQ(driver->Coins(), before + shown);
  }
  ASSERT_EQ(times.size(), 3u);
  // The listener receives the same text that is stored, so the last one collected has to match the
  // preference.
  EXPECT_EQ(Prefs().GetString("wheel_timer"), times.back());
  EXPECT_TRUE(driver->Shows("23 hours 59 mins"));
  EXPECT_FALSE(driver->CanTap("watch_ad") || driver->CanTap("spin"));
  driver->PressKey(Key::kEscape);
  driver->Wait(1);
  EXPECT_FALSE(driver->Shows("wheel_panel"));
}

TEST_F(RewardsTest, TheWaitEndsAfter1439MinutesOrWithAnUnreadableTime) {
  OpenLobby();
  Press("open_wheel");
  // The wait ends at exactly 1439 minutes: 1438 still blocks the spin and 1439 frees it. A text
  // that is no time counts as no wait. Only the first entry names its pair type, and the braced
  // ones convert to it.
  for (const auto& [stored, offered] :
       {std::pair(MinutesAgo(1438), false), {MinutesAgo(1439), true}, {MinutesAgo(0), false}, {"soon", true}}) {
    Prefs().SetString("wheel_timer", stored);
    // The preference was changed behind the wheel's back, so it has to be told to read it again.
    Lobby().wheel.UpdateWheelTimer();
    EXPECT_EQ(driver->CanTap("spin"), offered) << stored;
  }
}

TEST_F(RewardsTest, ACancelledAdvertUsesUpATryAndWithoutAdvertsOnlyThePoorSpin) {
  // Five minutes into the wait no free spin is left, so an advert is the way to one.
  Prefs().SetString("wheel_timer", MinutesAgo(5));
  OpenLobby();
  Press("open_wheel");
  Press("watch_ad");
  // Switched off while the first advert is already open, so that the next try is the one that
  // finds none.
  HouseAdverts::Instance()->available = false;
  Press("close_advert");
  EXPECT_TRUE(driver->Shows("Please watch the full ad"));
  // The date is part of the key, so another day has its own count.
  EXPECT_EQ(Prefs().GetInt(DayMonthYear(driver->clock.Now()) + "watchAd"), 2);
  // The two balances lie on either side of the limit: 200 coins get nothing, 199 get the spin
  // without an advert.
  for (const int coins : {200, 199}) {
    driver->SetCoins(coins);
    driver->TapWhenReady(5, "watch_ad");
    EXPECT_EQ(driver->CanTap("spin"), coins < 200);
  }
}

TEST_F(RewardsTest, AnAdvertsSpinThatIsCutShortIsOfferedAgain) {
  Prefs().SetString("wheel_timer", MinutesAgo(5));
  OpenLobby();
  for (const char* button : {"open_wheel", "watch_ad"}) Press(button);
  driver->TapWhenReady(8, "spin");
  // Leaves while the wheel is still turning. The balance of 2000 at the end shows that nothing was
  // paid, so the spin is still owed.
  Leave();
  Return();
  Press("open_wheel");
  EXPECT_TRUE(driver->CanTap("spin"));
  EXPECT_EQ(driver->Coins(), 2000);
}

TEST_F(RewardsTest, APrizeOfNothingReleasesTheWheel) {
  OpenLobby();
  for (auto& slice : Lobby().wheel.spinWheelPieceData) slice.value = 0;
  Press("open_wheel");
  Spin();
  Press("close");
  EXPECT_FALSE(driver->Shows("wheel_panel"));
  EXPECT_EQ(driver->Coins(), 2000);
}

TEST_F(RewardsTest, AListenerThatFailsCostsNeitherThePrizeNorTheWayOut) {
  OpenLobby();
  // Takes whatever arguments come, so the same listener fits both events.
  const auto fail = [](auto&&...) { throw std::runtime_error("no answer"); };
  CoinSystem::Instance()->OnAddCoinEvent.Connect(Lobby(), fail);
  Lobby().wheel.OnWheelSpin.Connect(Lobby(), fail);
  Press("open_wheel");
  Spin();
  EXPECT_GT(driver->Coins(), 2000);
  // The wait has begun although the listener of the spin threw.
  EXPECT_EQ(WheelTimer(Lobby()).MinutesLeft(), 1439);
  Press("close");
  driver->Wait(1);
  EXPECT_FALSE(driver->Shows("wheel_panel"));
  // Each entry joins the exception's text to the place that caught it. Other breadcrumbs may be
  // present.
  EXPECT_THAT(Use<Telemetry>().Breadcrumbs(),
              testing::IsSupersetOf({"no answer Error updating wheel timer", "no answer Error in Add Coin"}));
}

TEST_F(RewardsTest, EveryFlightPaysOnceWhetherItLandsOverlapsOrIsLeftBehind) {
  OpenLobby();
  Lobby().coins.CoinFlyByAnimation({.amount = 500});
  driver->Wait(1.5);
  // Starts while the 500 are still flying, and both must count: 2000 + 500 + 20 = 2520.
  Lobby().coins.CoinFlyByAnimation({.amount = 20});
  driver->Wait(3);
  EXPECT_EQ(driver->Coins(), 2520);
  Lobby().coins.CoinFlyByAnimation({.amount = 300});
  // A flight for show only. Leaving at once must still pay the 300 but not these 7, which gives
  // 2820.
  Lobby().coins.CoinFlyByAnimation({.amount = 7, .addsCoins = false});
  Leave();
  EXPECT_EQ(driver->Coins(), 2820);

  Return();
  // Leaves time for the 300 to be paid a second time, which would spoil the last total of 2820 +
  // 1000 = 3820.
  driver->Wait(3);
  Lobby().coins.CoinFlyByAnimation({.amount = 1000});
  Restart();
  OpenLobby();
  EXPECT_EQ(driver->Coins(), 3820);
}

TEST_F(RewardsTest, TheDailyBonusComesAfterADayAndIsCollectedOnce) {
  OpenLobby();
  EXPECT_FALSE(driver->Shows("reward_panel"));
  // Two minutes short of a day, which the next restart adds.
  Restart(kDay - 120);
  OpenLobby();
  EXPECT_FALSE(driver->Shows("reward_panel"));
  Restart(120);
  // Makes the rating panel due as well, to see that it waits until the bonus and the login offer
  // are done with.
  Prefs().SetInt("newRateDayCount", 4);
  OpenLobby();
  EXPECT_FALSE(driver->Shows("rating_panel"));
  Press("collect");
  // A second attempt to collect, which must not add to 2000 + 5000 = 7000.
  driver->PressKey(Key::kEscape);
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), 7000);
  EXPECT_EQ(CountOf("daily_gift"), 1);
  EXPECT_FALSE(driver->Shows("rating_panel"));
  Press("login_later");
  EXPECT_TRUE(driver->Shows("rating_panel"));
  EXPECT_FALSE(driver->Shows("reward_panel"));
}

TEST_F(RewardsTest, TheBackKeyCollectsTheBonusAndThenAsksToExit) {
  Prefs().SetString("daily_bonus_timer", MinutesAgo(1440));
  OpenLobby();
  driver->PressKey(Key::kEscape);
  driver->Wait(4);
  EXPECT_EQ(driver->Coins(), 7000);
  Press("login_later");
  driver->PressKey(Key::kEscape);
  Press("No");
  EXPECT_FALSE(driver->HasQuit());
  driver->PressKey(Key::kEscape);
  driver->Wait(1);
  driver->Tap("Yes");
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(RewardsTest, FreeCoinsFallWithEachWatchedAdvertAndStartAgainNextDay) {
  OpenLobby();
  Press("free_coins");
  // An advert closed early pays nothing and does not lower the offer, so the loop still begins at
  // 1500.
  Press("close_advert");
  for (const int amount : {1500, 1000, 500, 100, 100}) {
    const int before = driver->Coins();
    EXPECT_EQ(driver->TextOf("free_coin_amount"), std::to_string(amount) + " coins to collect");
    Press("free_coins");
    driver->Wait(9);
    EXPECT_EQ(driver->Coins(), before + amount);
  }
  Restart(kDay);
  OpenLobby();
  EXPECT_EQ(driver->TextOf("free_coin_amount"), "1500 coins to collect");
}

// A lobby left open while the app spends the night in the background offers the new day's amount, which it pays.
TEST_F(RewardsTest, FreeCoinsShowTheNewDaysAmountWhenTheAppComesBack) {
  OpenLobby();
  Press("free_coins");
  driver->Wait(9);
  EXPECT_EQ(driver->TextOf("free_coin_amount"), "1000 coins to collect");
  driver->Pause(kDay);
  EXPECT_EQ(driver->TextOf("free_coin_amount"), "1500 coins to collect");
  const int before = driver->Coins();
  Press("free_coins");
  driver->Wait(9);
  EXPECT_EQ(driver->Coins(), before + 1500);
}

TEST_F(RewardsTest, TheSimpleWheelPaysWhatItShowsAndSharesTheWait) {
  OpenLobby();
  SpinWheel& wheel = Lobby().node.AddComponent<SpinWheel>(Lobby().rewardPanel);
  // A text without a number makes a slice that pays nothing. Such a spin closes the panel and
  // starts no wait.
  for (const SpinnerPiece& piece : wheel.view.spinnerPieces) piece.itemValueText.SetText("Try again");
  wheel.Show();
  Spin();
  EXPECT_FALSE(driver->Shows("reward_panel") || Prefs().HasKey("wheel_timer"));

  int amount = 0;
  // Gives the slices 70, 140, 210 and so on. No two are alike, so paying a neighbouring slice
  // would show in the balance.
  for (const SpinnerPiece& piece : wheel.view.spinnerPieces) piece.InitializePiece("coin", amount += 70);
  wheel.Show();
  Press("spin");
  driver->Wait(1.5);
  const int shown = AmountUnderPointer();
  Press("collect");
  driver->Wait(3);
  EXPECT_EQ(driver->Coins(), 2000 + shown);
  EXPECT_EQ(WheelTimer(Lobby()).MinutesLeft(), 1439);
}

}  // namespace
}  // namespace orlimar
