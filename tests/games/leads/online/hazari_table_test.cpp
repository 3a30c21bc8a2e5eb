/*
 * Runs the online Hazari table against the fixture's room and server, from sitting down to the
 * final board. SitDown takes a seat and the fee, PressReady yields the record of a deal, and the
 * tests compare what the table shows, logs and pays with that record or with totals handed
 * straight to it. The room numbers seats the same for everyone, while the screen and the logged
 * player slots count from the player's own seat, so many checks convert between the two. Other
 * tests cover the time limit, the escape key, the path of the points and the ways out of a
 * finished match.
 */
#include "games/leads/online/hazari/hazari_simulator.hpp"
#include "kit/cards/card_builder.hpp"
#include "rules/leads/judging.hpp"
#include "support/online_table_fixture.hpp"

namespace orlimar::leads {
namespace {

using OnlineHazariTest = OnlineTableTest;

TEST_F(OnlineHazariTest, ADealIsReplayedFromThePlayersOwnSide) {
  constexpr int kSeat = 2;
  // Indexed by the seat as seen on screen, where 0 is the player.
  constexpr PerSeat<float> kArrowAngles{180, -90, 0, 90};
  Prefs().SetString(kMultiplayerGameTypeKey, kRandomMatch);
  SitDown(GameType::HAZARI, 3, kSeat);
  const GameRecord record = PressReady();

  PerSeat<int> totals{};
  for (const LeadRecord& lead : record.AllRoundData) {
    // Turns the room's seat into the seat on screen. With the player at 2, room seat 1 becomes (1
    // - 2 + 4) % 4 = 3. Adding kSeatCount keeps the value from going negative before the
    // remainder.
    const int winner = (lead.WinnerPlayerIndex - kSeat + kSeatCount) % kSeatCount;
    driver->Until(7, "winning_combo");
    EXPECT_EQ(driver->Get("winning_arrow").Rotation(), kArrowAngles[winner]);
    for (const auto& [seat, cards] : lead.PlayedCards) {
      const Vec2 spot = kHandPlaces[(seat - kSeat + kSeatCount) % kSeatCount].playSpot;
      // The second card is the middle of three but not of the last lead's four, so the check
      // allows some distance from the spot.
      EXPECT_LT(Distance(driver->Get("card:" + CardName(cards[1])).CanvasPosition(), spot), 45);
      totals[winner] += GetScoreFromCardList(cards);
    }
    driver->Wait(2.2);
    EXPECT_TRUE(driver->Shows(std::to_string(totals[winner]) + "/1000"));
  }
  driver->TapWhenReady(6, "sort");
  EXPECT_FALSE(driver->Shows("guest mode"));
  // The fee has been taken once, and the deal itself has changed nothing on the server.
  EXPECT_EQ(OnServer(backend::kCoins), kCoins - kHazariFee);

  const TelemetryEvent start = Logged("hazari_match_start").at(0);
  EXPECT_EQ(TextIn(start, "matchId"), "first-id");
  EXPECT_EQ(Prefs().GetString("HazariUniqueGameId"), "first-id");
  EXPECT_EQ(TextIn(start, "mode"), "multiplayerRandomMatch");
  EXPECT_EQ(NumberIn(start, "realPlayerCount"), 3);
  EXPECT_EQ(TextIn(start, "start_arena"), "RoyalSuit");
  // With three real players the fourth slot has no cards to report.
  EXPECT_EQ(TextIn(Logged("hazari_round_start").at(0), "playerFourPlayingCards"), "");
  ASSERT_EQ(Logged("hazari_round_complete").size(), 1u);
  // Slots count from the player, so slot two is seat 1 on screen, the same index that totals uses.
  EXPECT_EQ(NumberIn(Logged("hazari_round_complete")[0], "playerTwoRoundPoint"), totals[1]);
}

TEST_F(OnlineHazariTest, EachRoundReportsItsOwnDealFromTheFirstSlot) {
  SitDown(GameType::HAZARI);
  driver->Until(5, "card:back");
  auto& analytics = *driver->Get(scene::kHazariOnline).GetComponent<HazariMpEventHelper>();
  // A first round with a different card. If it were not cleared, it would turn up in front of the
  // second round's cards.
  analytics.GettingPlayerCardsValueInText({{CardType::CLUB, 2}});
  analytics.RoundStartEvent();

  const Cards dealt{{CardType::HEART, kAce}, {CardType::SPADE, 10}};
  analytics.GettingPlayerCardsValueInText(dealt);
  analytics.RoundStartEvent();
  // The log keeps the earlier rounds, so the newest event is the one to read.
  EXPECT_EQ(TextIn(Logged("hazari_round_start").back(), "playerOneCards"),
            CardBuilder::CardValeInText(dealt[0]) + CardBuilder::CardValeInText(dealt[1]));
}

TEST_F(OnlineHazariTest, AnUndecidedHandIsSentWhenTimeIsUp) {
  SitDown(GameType::HAZARI);
  driver->Wait(57);
  // Nothing may be sent before time is up. The hand then has to go out within the next 4 seconds
  // without a press of play.
  EXPECT_TRUE(records.empty());
  Await(4, [&] { return !records.empty(); });
  EXPECT_FALSE(driver->CanTap("play"));
}

TEST_F(OnlineHazariTest, EscapeClosesThePrizesBeforeItAsksToLeave) {
  SitDown(GameType::HAZARI);
  driver->TapWhenReady(2, "prizes");
  driver->Wait(1.1);
  EXPECT_TRUE(driver->Shows("750"));
  driver->PressKey(Key::kEscape);
  driver->Wait(1);
  EXPECT_FALSE(driver->Shows("prize_panel"));
  // One press must do one thing: close the panel without also asking to leave.
  EXPECT_FALSE(driver->Shows("Go Back To Lobby"));
}

// The table's rim is a stadium: a rectangle with a half circle at each end.
bool OverTable(Vec2 point, Vec2 tableSize) {
  const float radius = tableSize.y / 2;
  const float straight = tableSize.x / 2 - radius;
  // Over the straight part x counts as 0 and only the height matters. Beyond it the distance is
  // taken from the centre of the half circle. For a table of 400 by 200, (150, 0) gives 50 and is
  // inside, while (180, 80) gives about 113 and is outside the radius of 100.
  return Length(Vec2(std::max(std::abs(point.x) - straight, 0.f), point.y)) <= radius;
}

bool Under(const Node& node, const Node& above) {
  // Starts at the node itself, so a seat counts as one of its own parts.
  for (const Node* up = &node; up; up = up->Parent()) {
    if (up == &above) return true;
  }
  return false;
}

std::string Describe(const Rect& rect) {
  return fmt::format("({}, {})..({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Points are read as the seat's that they rise beside: they start nearer the place where its won leads go than any
// other seat's, and all the way up they keep nearer their winner than any other seat, over the table, clear of the
// corner buttons, and off every seat's parts and every won lead as it reaches its pile.
TEST_F(OnlineHazariTest, ALeadsPointsRiseOverTheTableBesideTheirWinner) {
  SitDown(GameType::HAZARI);
  driver->Until(5, "card:back");
  const Vec2 tableSize = driver->Get("table").Size();
  const auto seatAt = [&](int seat) { return driver->Get("seat_" + std::to_string(seat)).CanvasPosition(); };
  const auto pileAt = [](int seat) { return kHandPlaces.at(seat).takeAway; };
  const auto pile = [](int seat) {
    return Rect::Around(kHandPlaces.at(seat).takeAway, kCardSize * kHandPlaces.at(seat).playedScale);
  };
  for (int winner = 0; winner < kSeatCount; ++winner) {
    HazariMpUiManager::Instance()->ShowPlayerPerLeadWinningScoreAnim(winner, 105);
    for (int step = 0; step < 5; ++step) {
      // Taken anew at each step, so the points are compared with what is drawn at that moment.
      const std::vector<ShownNode> shown = GetStage().TakeSurvey().Nodes();
      const Node& points = driver->Get("winning_points");
      const Vec2 at = points.CanvasPosition();
      // Uses the size of the text itself rather than that of the label's node, which may differ.
      const Rect box = Rect::Around(at, static_cast<const Label&>(points).NaturalSize());
      EXPECT_TRUE(OverTable(at, tableSize)) << "seat " << winner << " at " << at.x << ", " << at.y;
      for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_TRUE(box.Intersection(pile(seat)).IsEmpty())
            << winner << "'s points " << Describe(box) << " on the pile of " << seat << " " << Describe(pile(seat));
        const Node& seatNode = driver->Get("seat_" + std::to_string(seat));
        for (const ShownNode& part : shown) {
          if (!Under(*part.node, seatNode)) continue;
          EXPECT_TRUE(box.Intersection(part.Bounds()).IsEmpty())
              << winner << "'s points " << Describe(box) << " on seat " << seat << " " << Describe(part.Bounds());
        }
        if (seat == winner) continue;
        EXPECT_LT(Distance(at, seatAt(winner)), Distance(at, seatAt(seat))) << winner << " beside " << seat;
        // The pile matters only at the start, since the points move away from it as they rise.
        if (step == 0) {
          EXPECT_LT(Distance(at, pileAt(winner)), Distance(at, pileAt(seat)))
              << winner << " beside the pile of " << seat;
        }
      }
      driver->Wait(0.22);
    }
    // Five steps of 0.22 seconds and this wait make 1.3 seconds, by which time the points must
    // have gone.
    driver->Wait(0.2);
    EXPECT_FALSE(driver->Shows("winning_points"));
  }
}

struct Finish {
  // In the room's own seat order, not as seen from the player.
  PerSeat<int> totalsBySeat;
  int place;
  const char* title;
  int prize;
  int xp;
};

class OnlineFinishTest : public OnlineTableTest, public testing::WithParamInterface<Finish> {};

// The player has seat 1.
INSTANTIATE_TEST_SUITE_P(Places, OnlineFinishTest,
                         testing::Values(Finish{{300, 1020, 1020, 640}, 1, "You Win", 750, 12},
                                         Finish{{1020, 1020, 300, 640}, 2, "Second Place", 250, 5},
                                         Finish{{640, 640, 1020, 300}, 3, "You Lose", 0, 5}));

// With the player in seat 1, the first case ties with seat 2 and wins. The second ties with seat 0
// and comes second. In the third the same tie costs the second place and its prize.
TEST_P(OnlineFinishTest, PaysAtOnceWithTiesToTheLowerSeat) {
  const Finish& finish = GetParam();
  SitDown(GameType::HAZARI, 2, 1);
  const int xpBefore = driver->Xp();
  driver->Get(scene::kHazariOnline).GetComponent<GameSimulator>()->FinalScore(finish.totalsBySeat);
  // No time passes after FinalScore, so the prize must be in the wallet before any board is shown.
  // The fee went when the player sat down.
  EXPECT_EQ(driver->Coins(), kCoins - kHazariFee + finish.prize);
  EXPECT_EQ(driver->Xp(), xpBefore + finish.xp);
  EXPECT_EQ(OnServer(backend::kCoins), driver->Coins());
  EXPECT_EQ(OnServer(backend::kMatchesPlayed), 1);
  EXPECT_EQ(OnServer(backend::kMatchesWon), finish.place == 1);
  EXPECT_EQ(NumberIn(Logged("hazari_match_complete").at(0), "playerOnePosition"), finish.place);
  // Counted from seat 1, the fourth slot is room seat 0: (0 - 1 + 4) % 4 = 3.
  EXPECT_EQ(NumberIn(Logged("hazari_match_complete").at(0), "playerFourScore"), finish.totalsBySeat[0]);

  driver->Until(6, std::to_string(finish.xp) + "/12");
  EXPECT_TRUE(driver->Shows(finish.title));
  EXPECT_EQ(driver->Get("row_" + std::to_string(finish.place)).Find("row_name")->ShownText(), "You");
  EXPECT_EQ(driver->Shows("Winning Amount"), finish.prize > 0);
  EXPECT_TRUE(driver->CanTap("play_again"));
  driver->Until(3, "advert_interstitial");
}

TEST_F(OnlineHazariTest, AFriendsTableOffersOnlyTheLobby) {
  SitDown(GameType::HAZARI);
  PlayfabConstants::Instance()->IsRandomMatchMaking = false;
  // The first list holds the totals by seat and the second the seats from best to worst, so seat 0
  // with no points comes last.
  HazariMpUiManager::Instance()->ShowFinalLeaderboard({0, 1000, 900, 800}, {1, 2, 3, 0});
  driver->Wait(1.6);
  EXPECT_FALSE(driver->Shows("play_again"));
  driver->Tap("lobby");
  driver->Until(3, scene::kLobby);
  EXPECT_FALSE(Rooms().InRoom());
}

class PlayAgainTest : public OnlineTableTest, public testing::WithParamInterface<int> {};

// What the lost match leaves in the wallet.
INSTANTIATE_TEST_SUITE_P(Wallets, PlayAgainTest, testing::Values(250, 249));

TEST_P(PlayAgainTest, SearchesAnewOnlyWithTheFeeInHandAndChargesNothing) {
  const int left = GetParam();
  // Sitting down takes the fee, so the wallet starts with it on top and holds exactly the tested
  // amount afterwards.
  SitDown(GameType::HAZARI, 1, 0, kHazariFee + left);
  HazariMpUiManager::Instance()->ShowFinalLeaderboard({0, 1000, 900, 800}, {1, 2, 3, 0});
  driver->Wait(1.6);
  driver->Tap("play_again");
  // With enough coins a new search begins and shows its time left. One coin short of that, the
  // player lands in the lobby.
  driver->Until(5, left >= kHazariFee ? "time_left" : scene::kLobby);
  EXPECT_EQ(driver->Coins(), left);
  // In both cases the old table must have been left, and the search has not yet given a new seat.
  EXPECT_FALSE(Rooms().LocalSeat());
}

}  // namespace
}  // namespace orlimar::leads
