/*
 * Starts the app on a scratch scene, listens to the two telemetry signals and compares what
 * arrives, as flat text, with exact expected lines. The fixture turns each event into one string,
 * so a changed key, kind of value or order breaks a comparison. A test starts the app first,
 * because the listeners are tied to the scene's root, and then logs through LogEvent,
 * AnalyticsManager or CustomEventSys.
 */
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/custom_event_sys.hpp"
#include "services/profiles/game_profiles.hpp"
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The name, then key=value for each parameter, with a text in single quotes.
std::string Written(const TelemetryEvent& event) {
  std::string line = event.name;
  for (const EventParameter& parameter : event.parameters) {
    // The quotes are what lets an expectation tell a text from a number: the text 2250 is written
    // as '2250', the integer as a bare 2250.
    const char* quote = std::holds_alternative<std::string>(parameter.value) ? "'" : "";
    std::visit([&](const auto& value) { line += fmt::format(" {}={}{}{}", parameter.key, quote, value, quote); },
               parameter.value);
  }
  return line;
}

class AnalyticsTest : public AppTest {
 protected:
  // The connections are made once the scene is up, so events logged during the start itself are
  // not recorded. After a Restart it has to be called again.
  void StartAndListen() {
    Node& root = StartScratch();
    Use<Telemetry>().eventLogged.Connect(root, [this](const auto& event) { events.push_back(Written(event)); });
    Use<Telemetry>().appEventLogged.Connect(root, [this](const auto& event) { appEvents.push_back(Written(event)); });
  }

  std::vector<std::string> events, appEvents;
};

TEST_F(AnalyticsTest, EachFormReachesItsServicesAndOnlyThoseThatAreReady) {
  const auto logAll = [] {
    LogEvent("plain");
    LogEvent("counted", "n", 5);
    // The parameter "none" has an empty value and must be left out, whereas the empty text stays
    // as text=''. The second service gets nothing from this form.
    LogEvent("full", {{"text", ""}, {"none", {}}, {"whole", 2}, {"real", 0.5f}});
  };
  StartAndListen();
  logAll();
  EXPECT_THAT(events, ElementsAre("plain", "counted n=5", "full text='' whole=2 real=0.5"));
  EXPECT_THAT(appEvents, ElementsAre("plain", "counted n=5"));

  Restart();
  // Both lists belong to the fixture and outlive the restart, so the first run's lines must go
  // before the second run is compared.
  events = appEvents = {};
  Use<Telemetry>().analyticsAvailable = false;
  StartAndListen();
  logAll();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(appEvents, ElementsAre("plain", "counted n=5"));
}

TEST_F(AnalyticsTest, TheOpeningNamesTheUserWithoutGivingAwayTheDeviceId) {
  StartAndListen();
  driver->Wait(1);
  EXPECT_THAT(events, Contains("app_open_manual").Times(1));
  EXPECT_NE(Use<Telemetry>().UserId(), "");
  EXPECT_THAT(ReadFile(Use<Folders>().state / "analytics.jsonl").value(),
              testing::Not(testing::HasSubstr(Use<DeviceIdentity>().deviceId)));
}

TEST_F(AnalyticsTest, ADayIsReportedOnceCountedFromTheFirstStart) {
  // A result of -1 means that there is no day to report. Hours 8 and 31 both give day 1 and 32
  // gives day 2, while 175 is still day 7 and 176 is already too late for it.
  for (const auto& [hours, day] :
       {std::pair(-40, -1), {7, -1}, {8, 1}, {31, 1}, {32, 2}, {175, 7}, {176, -1}, {319, -1}, {320, 14}, {344, -1}}) {
    EXPECT_EQ(AnalyticsManager::GetEventMargin(hours), day) << hours;
  }
  StartScratch();
  Restart(60 * 3600);
  StartAndListen();
  AnalyticsManager::Instance()->SendStartEvent();
  AnalyticsManager::Instance()->SendStartEvent();
  // The restart comes 60 hours on, which is day 3. Each call logs app_open, but the day goes out
  // with the first of them only.
  EXPECT_THAT(events, ElementsAre("app_open", "d3", "app_open"));
}

TEST_F(AnalyticsTest, MatchEventsKeepTheirKeysKindsAndOrder) {
  StartAndListen();
  const auto reportMatch = [](GameType game) {
    GameProfileSystem::Instance()->SetCurrentProfile(game, TableType::OFFLINE);
    // The last argument decides whether the fourth hand is sent. The match-complete call that
    // follows yields a line for HAZARI and none for NINE_CARD, so six calls in this test give five
    // lines.
    CustomEventSys::DistributedCardEvent("dealt", 9, {"a", "b", "c", "d"}, "p", game == GameType::HAZARI);
    CustomEventSys::MatchCompleteEvent("m", 2250, "Win", {1000, 3, 2, 1}, 1, 40, "solo");
  };
  reportMatch(GameType::HAZARI);
  reportMatch(GameType::NINE_CARD);
  CustomEventSys::SendingPlayerTotalCoinAndGameCost("start", 2250, 250);
  CustomEventSys::LeaderBoardEvent(4, "global", "null");
  EXPECT_THAT(
      events,
      ElementsAre(
          "dealt matchId='9' player0Card='a' player1Cards='b' player2Card='c' player3Cards='d' playerPlayingCard='p'",
          "hazari_match_complete matchId='m' mode='solo' totalCoin=2250 xpCount=40 player1Point=1000 player2Point=3 "
          "player3Point=2 player4Point=1 player1Position=1 status='Win'",
          "dealt matchId='9' player0Card='a' player1Cards='b' player2Card='c' playerPlayingCard='p'",
          "start total_coin='2250' match_start_coin='250'",
          "leaderboard_visit global_position=4 default_leaderboard='global' click_leaderboard_button='null'"));
}

}  // namespace
}  // namespace orlimar
