/*
 * Plays the Andar Bahar table from the outside: a driver enters with a given number of coins,
 * waits for a stage of the round, taps named parts and reads texts, coins and the current scene.
 * Timing is checked against the driver's clock with small tolerances. Where the result of a round
 * matters, ComingDeal() tells it beforehand, so a test can pick its side or pass over unsuitable
 * rounds. The last test calls the event recorder directly and inspects the events it produced.
 */
#include <set>

#include "account/profile/faces.hpp"
#include "account/session.hpp"
#include "games/andar_bahar/bettors/player_visual.hpp"
#include "games/andar_bahar/event_helper.hpp"
#include "kit/table/coin_pill.hpp"
#include "support/andar_bahar_fixture.hpp"

namespace orlimar::andar_bahar {
namespace {

using AndarBaharTable = AndarBaharTest;

TEST_F(AndarBaharTable, TheRingEndsABettingAfterTenSecondsAndFreesWhatWasSetAside) {
  Enter(1500);
  AwaitBetting();
  // AwaitBetting() returns 0.6 seconds after the betting opened, so that much is taken off to get
  // the true start.
  const double opened = driver->Time() - 0.6;
  EXPECT_FALSE(driver->CanTap("skip"));
  // Raising only sets coins aside: the shown balance falls from 1500 to 500, and Coins() is still
  // 1500 at the end because no bet was placed. The 500 left over do not cover a raise on the other
  // side.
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

TEST_F(AndarBaharTable, ARoundKeepsItsTimeline) {
  Enter(500);
  const auto countdownText = [this] { return Part("countdown_text").ShownText().value_or(""); };
  // A deal that ends early has no final betting to measure, so such rounds are passed over. The
  // wait for an empty text is needed because the same "Starting game" would otherwise match again
  // at once.
  do {
    ASSERT_TRUE(driver->WaitUntil(kLongestRound, [&] { return countdownText() == "Starting game"; }));
  } while (ComingDeal().EndsEarly() && driver->WaitUntil(kLongestRound, [&] { return countdownText().empty(); }));
  // From "Starting game": a second, the pause before the main card, and its move.
  const double starting = driver->Time();
  ASSERT_TRUE(driver->WaitUntil(3, [this] { return IsBetting(); }));
  EXPECT_NEAR(driver->Time() - starting, 1 + 0.5 + 0.25, 0.05);

  // The ring ends the first betting; two cards follow, 0.45 s apart, and 0.625 s after the second the final betting.
  ASSERT_TRUE(driver->WaitUntil(11, [this] { return !IsBetting(); }));
  const double closed = driver->Time();
  ASSERT_TRUE(driver->WaitUntil(3, [this] { return IsBetting(); }));
  // 2 * 0.45 + 0.625 = 1.525 seconds from the close of the first betting to the start of the final
  // one.
  EXPECT_NEAR(driver->Time() - closed, 2 * 0.45 + 0.625, 0.05);
  EXPECT_EQ(driver->TextOf("notification_text"), "Final Bet");
}

TEST_F(AndarBaharTable, PressesOnTheLeavingPanelAreIgnored) {
  Enter(5000);
  AwaitBetting();
  driver->Tap("bet_andar");
  // Tapped by position, read afresh for each part because the panel is moving away. One stake of
  // 500 is all that may be missing afterwards.
  for (const char* name : {"bet_andar", "bet_bahar", "plus_bahar"}) driver->Tap(Part(name).CanvasPosition());
  EXPECT_EQ(driver->Coins(), 4500);
  EXPECT_EQ(driver->TextOf("coins"), "4500");
}

// Tapped where it is on the bar's way up, a bet stakes nothing; once the bar stands, it does.
TEST_F(AndarBaharTable, TheBetsAnswerOnlyOnceTheBarHasArrived) {
  Enter(5000);
  ASSERT_TRUE(driver->WaitUntil(kLongestRound, [this] { return IsBetting(); }));
  // The canvas has its origin in the middle. The bar starts out of view, and a tap only makes
  // sense once the button's centre is inside.
  const Rect canvas = Rect::Around({0, 0}, kCanvasSize);
  ASSERT_TRUE(driver->WaitUntil(1, [this, &canvas] { return canvas.Contains(Part("bet_andar").CanvasPosition()); }));
  const Vec2 onTheWay = Part("bet_andar").CanvasPosition();
  driver->Tap(onTheWay);
  EXPECT_NE(Part("bet_andar").CanvasPosition(), onTheWay);
  EXPECT_EQ(driver->Coins(), 5000);
  driver->Wait(0.6);
  driver->Tap("bet_andar");
  EXPECT_EQ(driver->Coins(), 4500);
}

TEST_F(AndarBaharTable, AComputerBettorThatRaisesOnAndarShowsItsWholeStake) {
  Enter(500);
  const auto& chip = dynamic_cast<CoinPill&>(Part("stake_1_andar"));
  // Holds the amount shown at the previous check. It falls back to 0 when the chip is hidden or a
  // result is out, so the first stake of a new round is not taken for a raise.
  long long before = 0;
  ASSERT_TRUE(driver->WaitUntil(30 * kLongestRound, [&] {
    const long long shown = chip.IsActive() && !HasResult() ? chip.Amount() : 0;
    // Returning before the update keeps the old amount, so the difference below is the raise
    // alone. If the chip goes from 500 to 1500, the notification must say 1000.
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
  // Betting on the side that will lose turns 800 into 300, too little for another stake of 500.
  TapFor(Opposite(ComingDeal().WinningSide()), "bet");
  driver->Until(kLongestRound, "Not enough balance. going back to lobby.");
  driver->Until(5, scene::kLobby);
  EXPECT_EQ(driver->Coins(), 300);
}

TEST_F(AndarBaharTable, ThreeSecondsOfflineLeadToTheLobby) {
  Enter(500);
  driver->SetOnline(false);
  driver->Wait(2.8);
  // Back online after 2.8 seconds. The two seconds that follow pass the three-second mark counted
  // from the loss, so the return must have cancelled the countdown.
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
  // Gives a scene change time to show itself, so that staying at the table after 3.9 seconds means
  // something.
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
  // By now at least three seconds have passed since the betting opened but only 1.8 since the bet.
  // A fade still timed from an earlier notification would show as an opacity below 1.
  driver->Wait(1.8);
  EXPECT_EQ(driver->TextOf("notification_text"), "You bet 500 on Bahar");
  EXPECT_EQ(Part("notification").Opacity(), 1);
}

TEST_F(AndarBaharTable, PicturesThatCannotBeShownGiveWayToStockAvatars) {
  Enter(500);
  const auto pictureOf = [this](const char* seat) {
    return dynamic_cast<Image&>(*Part(seat).Find("ProfilePic")).GetSprite().art;
  };
  auto& person = *Part("seat_0").GetComponent<AndarBaharPlayerVisual>();
  auto& bettor = *Part("seat_1").GetComponent<AndarBaharPlayerVisual>();
  PlayfabConstants& session = *PlayfabConstants::Instance();
  // An index with no picture of its own. The lobby and the table each choose a replacement, and
  // both must arrive at the same one.
  session.SetPlayerAvatarIndex(99);
  Image& lobby = AddImage(Part("seat_0"), "lobby", At(0, 0, 90, 90));
  ShowOwnAvatar(lobby);
  person.SetPlayerImage(session.PlayerAvatarIndex(), session.PlayerAvatarURL());
  bettor.SetPlayerImage("99");
  EXPECT_EQ(pictureOf("seat_0"), lobby.GetSprite().art) << "the person looks as in the lobby";
  EXPECT_EQ(pictureOf("seat_1"), "avatars/28");

  std::set<std::string> standIns;
  // The replacement varies, so one try proves little. Forty tries over thirteen allowed pictures
  // have to give more than five different ones.
  for (int attempt = 0; attempt < 40; ++attempt) {
    bettor.SetPlayerImage("art:photos/none.jpg");
    // Waits until the default avatar has been replaced, so that it never enters the set.
    ASSERT_TRUE(driver->WaitUntil(1, [&] { return pictureOf("seat_1") != kDefaultAvatar; }));
    standIns.insert(pictureOf("seat_1"));
  }
  std::set<std::string> allowed;
  for (int number = 2; number <= 14; ++number) allowed.insert(fmt::format("avatars/{}", number));
  // std::ranges::includes needs both ranges sorted alike, which two sets of strings are, even
  // though "avatars/10" comes before "avatars/2".
  EXPECT_TRUE(std::ranges::includes(allowed, standIns));
  EXPECT_GT(standIns.size(), 5);
}

TEST_F(AndarBaharTable, TheRecorderReportsTheChoicesOfTheRound) {
  Enter(5000);
  AwaitLongRound();
  AndarBaharEventHelper& recorder = *AndarBaharEventHelper::Instance();
  // No match has been started yet, so completing one must record nothing.
  recorder.MatchCompleteEvent(true);
  EXPECT_EQ(CountOf(EventName::MATCH_COMPLETE), 0);

  recorder.MatchStartEvent();
  // Copied out, because events.back() will be a different event by the time the id is compared.
  const EventParameter::Value id = *events.back().Find("match_id");
  // The first betting is left to run out without a bet, which is reported as "skip" with a bid of
  // 0.
  driver->Until(kLongestRound, "Final Bet");
  AwaitBetting();
  driver->Tap("plus_bahar");
  // Placed after one raise, so the second bid is 1000 and not the plain 500.
  driver->Tap("bet_bahar");
  recorder.MatchCompleteEvent(false);
  const std::pair<const char*, EventParameter::Value> expected[] = {{"match_id", id}, {"selection_1", "skip"},
                                                                    {"bid_1", 0},     {"selection_2", "bahar"},
                                                                    {"bid_2", 1000},  {"status", "lose"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(*events.back().Find(key), value) << key;
}

}  // namespace
}  // namespace orlimar::andar_bahar
