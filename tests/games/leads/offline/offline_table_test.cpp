/*
 * Plays whole offline matches of Hazari and Nine Card on the real scenes, with time moved on by
 * the driver. Open starts a scene and collects its match-start events, Play presses the play
 * button once it is ready, and the tests then wait for leads, scores and the final board. Expected
 * results come from judging the same hands with the rules, from scores set beforehand, or from
 * hands rigged so that chosen seats win. Many waits are tied to the length of the table's
 * animations, so a change of pace there can fail these tests.
 */
#include <numeric>

#include "account/profile/country_flags.hpp"
#include "account/session.hpp"
#include "games/leads/offline/hazari_scoreboard.hpp"
#include "games/leads/offline/match_loop.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/app_fixture.hpp"

namespace orlimar::leads {
namespace {

class OfflineTableTest : public AppTest {
 protected:
  void Open(const std::string& name) {
    // Subscribes before the scene starts, so that a match start logged while it opens is not
    // missed. The name's ending matches the events of both games.
    listening = Use<Telemetry>().eventLogged.Subscribe([this](const TelemetryEvent& event) {
      if (event.name.ends_with("_match_start")) matchStarts.push_back(event);
    });
    StartAt(name);
  }

  template <typename T>
  T& Find() {
    // The game's components sit on the parent of the player's hand, and a missing one would be
    // dereferenced as null here.
    return *driver->Get("player_hand").Parent()->GetComponent<T>();
  }
  OfflineScoreboard& Scoreboard() { return Find<OfflineScoreboard>(); }
  LeadHand& Hand(int seat) { return *driver->Get("hand_" + std::to_string(seat)).GetComponent<LeadHand>(); }
  std::string TextIn(const std::string& parent, const std::string& label) {
    return *driver->Get(parent).Find(label)->ShownText();
  }
  void Play() { driver->TapWhenReady(15, "play"); }

  // Plays a Nine Card match in which each lead goes to the given seat.
  void PlayNineCard(const std::array<int, 3>& takers) {
    // The match is started first and the dealt hands are then replaced, before the leads are
    // played from them.
    Play();
    for (int seat = 0; seat < kSeatCount; ++seat) {
      Cards hand;
      for (int lead = 0; lead < 3; ++lead) {
        // The three leads start at 2, 6 and 10. In the first, the taker gets 2 3 4, a run in mixed
        // suits, and the others 2 3 5, which is nothing. Seats share cards, since only the
        // comparison matters.
        const int low = 2 + 4 * lead;
        hand.insert(hand.end(), {{CardType::CLUB, low},
                                 {CardType::HEART, low + 1},
                                 {CardType::SPADE, low + (takers[lead] == seat ? 2 : 3)}});
      }
      Hand(seat).Deal(hand);
    }
    driver->Wait(21);
  }

  std::vector<TelemetryEvent> matchStarts;
  // Declared after matchStarts and so destroyed before it, as the callback writes into that
  // vector.
  Subscription listening;
};

TEST_F(OfflineTableTest, PlaysHazariDealsAsTheRulesJudgeThemAndTheWinnerLeadsOn) {
  Open(scene::kHazariOffline);
  PerSeat<int> totals{};
  int starter = 0;
  for (int deal = 1; deal <= 3; ++deal) {
    Play();
    Find<MatchLoop>().StartPlay();
    std::vector<Cards> hands;
    // Copied before the first lead, while the hands are still complete, so that the rules can
    // judge the whole deal ahead of the table.
    for (int seat = 0; seat < kSeatCount; ++seat) hands.push_back(Hand(seat).HandCards());
    // The deal is judged once, with the seat that opens it. The body then moves starter on to each
    // winner, and the last one opens the next deal.
    for (const PlayedLead& lead : JudgeDeal(kHazari, hands, starter, TieRule::kLaterSeat)) {
      ASSERT_TRUE(driver->WaitUntil(2, [&] { return !Hand(starter).playedCards.empty(); }));
      // The next seat has not played yet, which shows that the expected seat leads and that the
      // seats play in turn.
      EXPECT_TRUE(Hand((starter + 1) % kSeatCount).playedCards.empty());
      starter = lead.result.winner;
      totals[starter] += lead.result.score;
      driver->Wait(4.8);
      EXPECT_EQ(driver->TextOf("winning_combo_name"), lead.result.comboName);
      EXPECT_EQ(driver->TextOf("winning_points"), "+" + std::to_string(lead.result.score));
      ASSERT_TRUE(driver->WaitUntil(2, [&] { return Hand(0).playedCards.empty(); }));
      EXPECT_FALSE(driver->Shows("winning_combo_name")) << "the name of a lead outlasts its cards";
      EXPECT_EQ(TextIn("seat_" + std::to_string(starter), "seat_amount"), std::to_string(totals[starter]) + "/1000");
    }
    driver->Wait(1);
    EXPECT_EQ(driver->Shows("advert_interstitial"), deal == 3);
  }
  // A deal is worth 360 points in all, whoever takes them.
  EXPECT_EQ(std::reduce(totals.begin(), totals.end()), 3 * 360);
  ASSERT_EQ(matchStarts.size(), 1);
  EXPECT_EQ(*matchStarts[0].Find("total_coin"), EventParameter::Value(std::int64_t{driver->Coins()}));
}

TEST_F(OfflineTableTest, APlayerWithoutAPictureGetsTheStartingAvatar) {
  Open(scene::kHazariOffline);
  const auto ownPicture = [&](int avatar) {
    PlayfabConstants::Instance()->SetPlayerAvatarIndex(avatar);
    // Opens the table again so that the seat is built with the new avatar index.
    driver->Open(scene::kHazariOffline);
    driver->Wait(3);
    return static_cast<SeatView&>(driver->Get("seat_0")).picture.GetSprite();
  };
  const Sprite starting = ownPicture(HazariPlayersCountryFlag::kStartingAvatar);
  EXPECT_TRUE(ownPicture(0) == starting);
  EXPECT_FALSE(ownPicture(1) == starting);
}

TEST_F(OfflineTableTest, WithoutAutoDealALeadWaitsForDeal) {
  Open(scene::kHazariOffline);
  driver->Tap("auto_deal");
  Play();
  driver->Wait(20);
  EXPECT_FALSE(driver->Shows("auto_deal"));
  // One lead of three cards has left the 13, and the next must not begin by itself.
  EXPECT_EQ(Hand(0).RevealedCards.size(), 10);
  driver->Tap("deal");
  driver->Wait(1.2);
  // Four hands of 10 make 40. Shortly after the tap one seat has played its three, which leaves
  // 37.
  EXPECT_EQ(Hand(0).RevealedCards.size() + Hand(1).RevealedCards.size() + Hand(2).RevealedCards.size() +
                Hand(3).RevealedCards.size(),
            37);
}

TEST_F(OfflineTableTest, AThousandEndsHazariWithARankedBoardAndPlayAgainStartsAfresh) {
  Open(scene::kHazariOffline);
  // The gap of 400 is more than the 360 points of a deal, so seat 2 stays ahead of the player
  // however the cards fall, and the player stays second.
  Scoreboard().SetPlayerScore(2, 1400);
  Scoreboard().SetPlayerScore(0, 1000);
  Play();
  driver->Until(30, "You Lose");
  EXPECT_EQ(TextIn("row_1", "row_name"), TextIn("seat_2", "seat_name"));
  // Read from the scoreboard, since the deal just played may have added to the 1000.
  EXPECT_EQ(TextIn("row_2", "row_score"), std::to_string(Scoreboard().Scores()[0]));
  driver->Wait(2);
  EXPECT_TRUE(Hand(0).RevealedCards.empty());

  driver->Tap("play_again");
  driver->Wait(3);
  Play();
  EXPECT_EQ(Scoreboard().Scores(), PerSeat<int>{});
  ASSERT_EQ(matchStarts.size(), 2);
  EXPECT_NE(*matchStarts[0].Find("matchId"), *matchStarts[1].Find("matchId"));
}

TEST_F(OfflineTableTest, HazariCountsAndGivesItsVerdictInThePlayersLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  Open(scene::kHazariOffline);
  Scoreboard().SetPlayerScore(0, 1000);
  Play();
  ASSERT_TRUE(driver->WaitUntil(10, [&] { return driver->Shows("winning_points"); }));
  const std::string points = driver->TextOf("winning_points");
  EXPECT_TRUE(points.starts_with("+")) << points;
  // The plus sign stays, but the digits must be those of the chosen language.
  EXPECT_EQ(points.find_first_of("0123456789"), std::string::npos) << points;
  driver->Until(30, "আপনি জিতেছেন");
}

TEST_F(OfflineTableTest, TheBoardSlidesAwayBeforeItsCallback) {
  Open(scene::kHazariOffline);
  Scoreboard().SetPlayerScore(0, 1000);
  Play();
  driver->Until(30, "You Win");
  bool gone = false;
  // Records whether the board was already gone when the callback ran. A callback that came too
  // early would leave this false and fail the wait.
  Find<HazariOfflineScoreboard>().HideScoreboard([&] { gone = !driver->Shows("scoreboard"); });
  EXPECT_TRUE(driver->WaitUntil(1, [&] { return gone; }));
}

TEST_F(OfflineTableTest, NineCardGoesOnByItselfAfterADrawAndAsksAfterAWin) {
  Open(scene::kNineCardOffline);
  EXPECT_TRUE(driver->Shows("Match Start In"));
  EXPECT_TRUE(Hand(0).RevealedCards.empty());
  int deals = 0;
  // Counts the deals of the game itself. The hands that PlayNineCard lays over them do not raise
  // this count.
  Find<OfflineGame>().dealt.Connect(Scoreboard(), [&] { ++deals; });

  // Three seats take one lead each, so nobody wins.
  PlayNineCard({1, 0, 3});
  EXPECT_TRUE(driver->Shows("Match Draw"));
  driver->Until(4, "Next Match Start In 3");
  EXPECT_FALSE(driver->Shows("bulb_on"));

  PlayNineCard({0, 2, 0});
  // The lead that seats 0, 1 and 3 each took in the drawn match no longer counts.
  EXPECT_EQ(Scoreboard().Scores(), (PerSeat<int>{2, 0, 1, 0}));
  EXPECT_FALSE(driver->Get("seat_1").Find("bulb_on"));
  driver->Until(2, "You Win");
  driver->Wait(10);
  // The place is remembered so that the second tap lands there even if the first has removed the
  // button. Two quick taps must not start extra matches.
  const Vec2 another = driver->Get("play_again").CanvasPosition();
  driver->Tap(another);
  driver->Tap(another);
  driver->Wait(9);
  EXPECT_EQ(deals, 2);
  EXPECT_EQ(matchStarts.size(), 2);
  EXPECT_EQ(driver->Coins(), 2000);
  EXPECT_EQ(driver->Xp(), 0);
}

TEST_F(OfflineTableTest, NineCardCountsDownInThePlayersLanguage) {
  Prefs().SetInt("currentSelectedLanguageNo", 1);
  Open(scene::kNineCardOffline);
  EXPECT_TRUE(driver->Shows("ম্যাচ শুরু হতে বাকি ২"));
  PlayNineCard({1, 0, 3});
  driver->Until(4, "পরের ম্যাচ শুরু হতে বাকি ৩");
}

}  // namespace
}  // namespace orlimar::leads
