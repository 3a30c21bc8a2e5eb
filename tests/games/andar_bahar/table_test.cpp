#include "games/andar_bahar/event_helper.hpp"
#include "kit/table/coin_pill.hpp"
#include "support/andar_bahar_fixture.hpp"

namespace orlimar::andar_bahar {
namespace {

using AndarBaharTable = AndarBaharTest;

TEST_F(AndarBaharTable, TheRingEndsABettingAfterTenSecondsAndFreesWhatWasSetAside) {
  Enter(1500);
  AwaitBetting();
  const double opened = driver->Time() - 0.6;
  EXPECT_FALSE(driver->CanTap("skip"));
  driver->Tap("plus_bahar");
  EXPECT_EQ(driver->TextOf("amount_bahar"), "1000");
  EXPECT_EQ(driver->TextOf("coins"), "500");
  driver->Tap("plus_andar");
  driver->Until(1, "Not enough balance");

  ASSERT_TRUE(driver->WaitUntil(11, [this] { return !IsBetting(); }));
  EXPECT_NEAR(driver->Time() - opened, 10, 0.1);
  EXPECT_EQ(driver->TextOf("coins"), "1500");
  EXPECT_EQ(driver->Coins(), 1500);
}

TEST_F(AndarBaharTable, PressesOnTheLeavingPanelAreIgnored) {
  Enter(5000);
  AwaitBetting();
  driver->Tap("bet_andar");
  for (const char* name : {"bet_andar", "bet_bahar", "plus_bahar"}) driver->Tap(Part(name).CanvasPosition());
  EXPECT_EQ(driver->Coins(), 4500);
  EXPECT_EQ(driver->TextOf("coins"), "4500");
}

TEST_F(AndarBaharTable, AComputerBettorThatRaisesOnAndarShowsItsWholeStake) {
  Enter(500);
  const auto& chip = dynamic_cast<CoinPill&>(Part("stake_1_andar"));
  long long before = 0;
  ASSERT_TRUE(driver->WaitUntil(30 * kLongestRound, [&] {
    const long long shown = chip.IsActive() && !HasResult() ? chip.Amount() : 0;
    if (before > 0 && shown > before) return true;
    before = shown;
    return false;
  }));
  EXPECT_THAT(Part("notification_text").ShownText().value(),
              testing::EndsWith(fmt::format(" bet {} on Andar", chip.Amount() - before)));
}

TEST_F(AndarBaharTable, LosingTheLastCoinsLeadsToTheLobby) {
  Enter(800);
  AwaitBetting();
  TapFor(Opposite(ComingDeal().WinningSide()), "bet");
  driver->Until(kLongestRound, "Not enough balance. going back to lobby.");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 300);
}

TEST_F(AndarBaharTable, ThreeSecondsOfflineLeadToTheLobby) {
  Enter(500);
  driver->SetOnline(false);
  driver->Wait(2.8);
  driver->SetOnline(true);
  driver->Wait(2);
  EXPECT_FALSE(SceneLoader::Instance()->IsReplacing());
  EXPECT_EQ(driver->Scene(), scene::kAndarBahar);
  driver->SetOnline(false);
  driver->Wait(3.1);
  EXPECT_TRUE(SceneLoader::Instance()->IsReplacing());
  driver->Until(5, scene::kLobby);
}

TEST_F(AndarBaharTable, FourSecondsInTheBackgroundLeadToTheLobby) {
  Enter(500);
  driver->Pause(3.9);
  driver->Wait(3);
  EXPECT_EQ(driver->Scene(), scene::kAndarBahar);
  driver->Pause(4.01);
  driver->Until(5, scene::kLobby);
}

TEST_F(AndarBaharTable, ANewNotificationGetsItsWholeTime) {
  Enter(500);
  AwaitBetting();
  driver->Wait(1.2);
  driver->Tap("bet_bahar");
  driver->Wait(1.8);
  EXPECT_EQ(driver->TextOf("notification_text"), "You bet 500 on Bahar");
  EXPECT_EQ(Part("notification").Opacity(), 1);
}

TEST_F(AndarBaharTable, TheRecorderReportsTheChoicesOfTheRound) {
  Enter(5000);
  AwaitLongRound();
  AndarBaharEventHelper& recorder = *AndarBaharEventHelper::Instance();
  recorder.MatchCompleteEvent(true);
  EXPECT_EQ(CountOf(EventName::MATCH_COMPLETE), 0);

  recorder.MatchStartEvent();
  const EventParameter::Value id = *events.back().Find("match_id");
  driver->Until(kLongestRound, "Final Bet");
  AwaitBetting();
  driver->Tap("plus_bahar");
  driver->Tap("bet_bahar");
  recorder.MatchCompleteEvent(false);
  const std::pair<const char*, EventParameter::Value> expected[] = {{"match_id", id}, {"selection_1", "skip"},
                                                                    {"bid_1", 0},     {"selection_2", "bahar"},
                                                                    {"bid_2", 1000},  {"status", "lose"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(*events.back().Find(key), value) << key;
}

}  // namespace
}  // namespace orlimar::andar_bahar
