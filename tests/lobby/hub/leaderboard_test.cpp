/*
 * Tests the ranking screen and the countdown to the month's end. One test plays it through with
 * other players on the server, while the rest hand results straight to the screen or to the
 * rebuilt lists, which shows how rows are replaced from one result to the next. A player's picture
 * travels as a number inside a contact address, so entries are built with such codes or without.
 */
#include "lobby/hub/leaderboard/leaderboard_screen.hpp"
#include "lobby/hub/leaderboard/month_countdown.hpp"
#include "lobby/hub/leaderboard/rebuilt_rank_lists.hpp"
#include "platform/telemetry/telemetry.hpp"
#include "support/synced_lobby.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using Leaderboards = SyncedLobbyTest;

backend::LeaderboardEntry Entry(const std::string& name, std::vector<std::string> codes = {}) {
  return {.playerId = name, .displayName = name, .profile = {.playerId = name, .contactEmails = std::move(codes)}};
}

TEST_F(Leaderboards, ShowTheMonthsWinnersAndRefreshAtMostEveryFiveSeconds) {
  OpenLobby();
  OtherPlayer rumi(*driver, "Rumi", 5);
  OtherPlayer tara(*driver, "Tara");
  rumi.Ask(backend::UpdateStatistic{backend::kMonthlyWinnings, 1'234'567});
  tara.Ask(backend::UpdateStatistic{backend::kMonthlyWinnings, 50});
  Ask(backend::AddFriend{tara.Id()});
  // Overwritten by each event, so it holds the latest one when it is read after the close.
  TelemetryEvent visit;
  const auto listener = Use<Telemetry>().eventLogged.Subscribe([&](const TelemetryEvent& event) { visit = event; });

  Press("ranking");
  EXPECT_THAT(TextsOf("name"), testing::IsSupersetOf({"Rumi", "Tara"}));
  EXPECT_EQ(driver->TextOf("podium_amount_1"), "1.23M");
  EXPECT_EQ(ArtIn("standings", "podium_picture_1"), "avatars/5");
  EXPECT_EQ(driver->TextOf("own_rank"), "3");
  EXPECT_EQ(driver->TextOf("month"), "January");
  // From noon on the 15th to the end of January is 16 days and 12 hours. The seconds already
  // played bring the hours down to 11.
  EXPECT_EQ(driver->TextOf("countdown"), "Resets In 16 Days : 11 Hours");
  driver->Tap("friends_tab");
  EXPECT_TRUE(driver->Shows("Tara"));
  EXPECT_FALSE(driver->Shows("Rumi"));
  driver->Tap("global_tab");
  Press("close");
  EXPECT_EQ(visit.name, "leaderboard_visit");
  EXPECT_THAT(visit.parameters,
              testing::Contains(testing::Field(&EventParameter::value, EventParameter::Value("friends"))));

  // 60 passes Tara's 50, but the next opening comes only about 2.2 seconds after the first and
  // still shows the old rank. The one after the extra wait comes past five seconds and fetches the
  // new one.
  Ask(backend::UpdateStatistic{backend::kMonthlyWinnings, 60});
  Press("ranking");
  EXPECT_EQ(driver->TextOf("own_rank"), "3");
  Press("close");
  driver->Wait(1);
  Press("ranking");
  EXPECT_EQ(driver->TextOf("own_rank"), "2");
}

TEST_F(Leaderboards, AReusedRowKeepsNothingOfItsLastPlayer) {
  OpenLobby();
  Press("ranking");
  LeaderboardScreen& screen = *LeaderboardScreen::Instance();
  screen.OnGlobalLeaderBoardResult({Entry("Rumi", {"5|5|@x"}), Entry("Tara"), Entry("Omar")});
  // Lima takes over a row that had Rumi's picture and has no code of her own, so the defaults must
  // come back. The entry without a player id is left out. The single entry that follows is too few
  // for a board, and Lima stays.
  screen.OnGlobalLeaderBoardResult({Entry("Lima"), {.displayName = "Nobody"}});
  screen.OnGlobalLeaderBoardResult({Entry("Alone")});
  EXPECT_TRUE(driver->Shows("Lima"));
  for (const char* name : {"Nobody", "Omar", "Alone"}) EXPECT_FALSE(driver->Shows(name)) << name;
  EXPECT_EQ(ArtIn("rank_row", "picture"), "avatars/6") << "the face of a player who has chosen none";
  EXPECT_EQ(ArtIn("rank_row", "flag"), "flags/0");
}

TEST_F(Leaderboards, TheCountdownEndsWithTheMonthAndStopsAtZero) {
  StartScratch();
  constexpr backend::UnixTime kNewYear2030 = 1'893'456'000;
  EXPECT_EQ(SecondsToMonthEnd(kNewYear2030 - 30), 30);
  // 31 days less 30 seconds is 30 days, 23 hours and 59 minutes. Minutes appear only when less
  // than a day is left, as with 86,399, one second short of it.
  EXPECT_EQ(ResetsIn(SecondsToMonthEnd(kNewYear2030) - 30).Text(), "Resets In 30 Days : 23 Hours");
  EXPECT_EQ(ResetsIn(86'399).Text(), "Resets In 23 Hours : 59 Mins");
  EXPECT_EQ(ResetsIn(-4000).Text(), "Resets In 0 Hours : 0 Mins");
}

TEST_F(Leaderboards, RebuiltListsReplaceTheirRowsAndNameTheBestFriend) {
  const LeaderboardView view = BuildLeaderboardView(StartScratch());
  view.dialog.SetActive(true);
  // The player's own entry leads the friends' list but must not count as the best friend. Lima Das
  // is next and is stored by her first name in capitals.
  Session().MyPlayfabID = "Me";
  RebuiltRankLists lists(view);
  lists.GlobalLeaderboardResult({Entry("Tara"), Entry("Omar")});
  lists.GlobalLeaderboardResult({Entry("Rumi", {"5|40|@x"})});
  lists.FriendsLeaderboardResult({Entry("Me"), Entry("Lima Das"), Entry("---")});
  EXPECT_THAT(TextsOf("name"), ElementsAre("Rumi", "Me", "Lima Das"));
  EXPECT_EQ(view.podium[0].top3RankPlayerAvatar.GetSprite().art, "avatars/40") << "the number chosen last";
  EXPECT_EQ(Prefs().GetString("TOP_RANKED_FRIEND"), "LIMA");
  EXPECT_TRUE(view.friends.retry.IsActive());
}

}  // namespace
}  // namespace orlimar
