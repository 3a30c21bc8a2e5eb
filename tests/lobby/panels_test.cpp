/*
 * Tests what surrounds the lobby's doors: buttons switched by the server, the sync pill, incoming
 * links, Escape, the settings, rating and reminders, and a few small widgets. The tests press
 * nodes by name and judge by what can be tapped or seen. Several leave the lobby and return,
 * because much is decided only as it opens, from preferences and the server's answer. The link
 * tests read a log file instead, and point the log at it before the first link is handled.
 */
#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/ui/widgets.hpp"
#include "lobby/lobby_fixture.hpp"
#include "lobby/panels/rating_prompt.hpp"
#include "lobby/reminders/notification_manager.hpp"
#include "lobby/widgets/avatar_fill.hpp"
#include "lobby/widgets/fade_in.hpp"
#include "lobby/widgets/fps_counter.hpp"
#include "lobby/widgets/profile_borders.hpp"
#include "services/settings/global_settings.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(LobbyTest, TheServersSwitchesBringFriendsAndPrivateTablesOnlyWhenItAnswers) {
  OpenLobby();
  EXPECT_TRUE(driver->CanTap("friends"));
  Press("private_table");
  // The private table's panel now covers the doors.
  EXPECT_FALSE(driver->CanTap("door_hazari"));
  Leave();
  driver->SetOnline(false);
  Return();
  // The shop shows that the lobby itself is up and uncovered, so the two missing buttons are
  // missing for want of the server's answer.
  EXPECT_TRUE(driver->CanTap("shop"));
  EXPECT_FALSE(driver->CanTap("friends") || driver->CanTap("private_table"));
}

// Opened while the server cannot be reached, the lobby follows the switches as soon as they come.
TEST_F(LobbyTest, TheSwitchesArriveWhenTheServerComesBackDuringTheVisit) {
  const struct {
    const char* remoteConfig;
    bool friends, privateTable;
  } cases[] = {{"{}", true, true}, {R"({"ShowOnlineFriendsButton": false})", false, true}};
  for (const auto& [remoteConfig, friends, privateTable] : cases) {
    SCOPED_TRACE(remoteConfig);
    // The doubled braces come out as single ones, and the lone pair takes the configuration. The
    // file has to be in place before the restart that follows. An empty configuration leaves both
    // buttons on.
    ASSERT_FALSE(WriteFileSafely(home / "config/server.json",
                                 fmt::format(R"({{"backend": {{"remoteConfig": {}}}}})", remoteConfig)));
    Restart();
    // The link is cut before the lobby opens, so the switches can reach it only later, during the
    // visit.
    driver->SetOnline(false);
    OpenLobby();
    EXPECT_FALSE(driver->CanTap("friends") || driver->CanTap("private_table"));
    driver->SetOnline(true);
    driver->Wait(3);
    EXPECT_EQ(driver->CanTap("friends"), friends);
    EXPECT_EQ(driver->CanTap("private_table"), privateTable);
  }
}

TEST_F(LobbyTest, ASignedInPlayersFirstSyncEndsTheAnimationAndAsksForTheMicrophone) {
  OpenLobby();
  PlayfabConstants::Instance()->SetFacebookToken("token");
  Lobby().ProfileSyncAnimStart();
  EXPECT_TRUE(driver->Shows("profile_sync"));
  Lobby().SetCoinAndProfileSync(true);
  // Starting the animation again after the sync must show nothing.
  Lobby().ProfileSyncAnimStart();
  EXPECT_FALSE(driver->Shows("profile_sync"));
  driver->Wait(2);
  Press("allow");
  EXPECT_TRUE(Prefs().HasKey("VoicePermissionShown"));
}

TEST_F(LobbyTest, LinksFromTheStartAndFromLaterStartsReachTheLobbyOnceASignedInPlayerIsSynchronised) {
  // Set before the restart, so that the app starts with this link.
  options.link = "orlimar://orlimar.example/invite";
  Restart();
  const Folders& folders = driver->app.device.folders;
  SetLogFile(home / "log");
  SetLogLevel(LogLevel::kDebug);
  const auto log = [&] { return ReadFile(home / "log").value_or(""); };
  OpenLobby();
  // Plays a later start of the program that passes its link to the one already running. The sync
  // is already marked done, but the player has no token yet, so the links have to wait.
  ASSERT_TRUE(InstanceLock::HandOver(folders.data, folders.runtime, "https://orlimar.example/?roomid=QW23ER"));
  ASSERT_TRUE(InstanceLock::HandOver(folders.data, folders.runtime, "https://orlimar.example/?roomid=../../x"));
  driver->Wait(0.1);
  EXPECT_THAT(log(), Not(HasSubstr("Dynamic link received!")));

  PlayfabConstants::Instance()->SetFacebookToken("token");
  Lobby().SetCoinAndProfileSync(true);
  ASSERT_TRUE(InstanceLock::HandOver(folders.data, folders.runtime, "orlimar://orlimar.example/?roomid=ZX45CV"));
  driver->Wait(0.1);
  // The log is put back before the file is read, so that nothing more is written to it.
  SetLogLevel(LogLevel::kWarning);
  SetLogFile({});
  std::vector<std::string> received;
  for (const std::string& line : Split(log(), '\n')) {
    // Only the text from the message onwards is kept, so whatever the log writes before it does
    // not matter. The links must come out in the order in which they came in, the one from the
    // start first.
    if (const std::size_t at = line.find("Dynamic link received! "); at != line.npos)
      received.push_back(line.substr(at));
  }
  EXPECT_THAT(received, ElementsAre("Dynamic link received! orlimar://orlimar.example/invite",
                                    "Dynamic link received! https://orlimar.example/?roomid=QW23ER",
                                    "Dynamic link received! orlimar://orlimar.example/?roomid=ZX45CV"));
  EXPECT_THAT(log(), HasSubstr(R"(Ignored "https://orlimar.example/?roomid=../../x")"));
}

// The lobby goes on listening for the rest of the run: a link that comes at a table waits for it, and one that comes
// once it is back reaches it at once.
TEST_F(LobbyTest, ALobbyOpenedAgainAfterTheFirstSyncHearsTheLinks) {
  const Folders& folders = driver->app.device.folders;
  SetLogFile(home / "log");
  SetLogLevel(LogLevel::kDebug);
  OpenLobby();
  PlayfabConstants::Instance()->SetFacebookToken("token");
  Lobby().SetCoinAndProfileSync(true);
  Leave();
  // Handed over while the empty table is open, so it has to wait for the lobby to return.
  ASSERT_TRUE(InstanceLock::HandOver(folders.data, folders.runtime, "https://orlimar.example/?roomid=QW23ER"));
  Return();
  ASSERT_TRUE(InstanceLock::HandOver(folders.data, folders.runtime, "orlimar://orlimar.example/?roomid=ZX45CV"));
  driver->Wait(0.1);
  SetLogLevel(LogLevel::kWarning);
  SetLogFile({});
  const std::string log = ReadFile(home / "log").value_or("");
  EXPECT_THAT(log, HasSubstr("Dynamic link received! https://orlimar.example/?roomid=QW23ER"));
  EXPECT_THAT(log, HasSubstr("Dynamic link received! orlimar://orlimar.example/?roomid=ZX45CV"));
}

// The pill sits on the bar's edge, with the logo just above it and the doors' tops just below.
TEST_F(LobbyTest, TheSyncPillClearsTheLogoAndTheDoors) {
  OpenLobby();
  PlayfabConstants::Instance()->SetFacebookToken("token");
  Lobby().ProfileSyncAnimStart();
  std::optional<Rect> pill;
  std::vector<std::pair<std::string, Rect>> neighbours;
  // One survey gives the bounds of the pill and its neighbours at the same moment, as they stand
  // on the screen.
  for (const ShownNode& shown : GetStage().TakeSurvey().Nodes()) {
    const std::string& name = shown.node->Name();
    if (name == "profile_sync") pill = shown.Bounds();
    if (name == "logo" || name.starts_with("door_")) neighbours.emplace_back(name, shown.Bounds());
  }
  ASSERT_TRUE(pill);
  // Without this, renamed doors would leave the loop below with little or nothing to compare, and
  // it would pass.
  EXPECT_GE(neighbours.size(), 7u);
  for (const auto& [name, bounds] : neighbours) EXPECT_TRUE(pill->Intersection(bounds).IsEmpty()) << name;
}

TEST_F(LobbyTest, EscapeClosesTheTopPanelAndOnlyThenAsksToExit) {
  // Set before the lobby opens, since the partner button is pressed below.
  Use<AppSettings>().partnerStoreAddress = "https://store.example/partner";
  OpenLobby();
  const auto escape = [this] {
    driver->PressKey(Key::kEscape);
    driver->Wait(0.8);
  };
  for (const char* opener :
       {"door_hazari", "door_offline", "settings", "profile", "sign_in", "partner", "ranking", "friends", "shop"}) {
    Press(opener);
    escape();
    // Leaving a panel may bring up an advert, and a second Escape closes that.
    if (driver->CanTap("close_advert")) escape();
    // A door that can be tapped means that nothing covers the lobby any more.
    ASSERT_TRUE(driver->CanTap("door_poker")) << opener;
  }

  driver->SetOnline(false);
  // Without a network, the table button puts a further panel over the list of tables. The first
  // Escape closes only that one, the second the list, the third asks whether to exit and the
  // fourth takes the question back without quitting.
  for (const char* button : {"door_nine_card", "table_10"}) Press(button);
  escape();
  EXPECT_TRUE(driver->CanTap("table_10"));
  escape();
  escape();
  EXPECT_TRUE(driver->Shows("Are you sure"));
  escape();
  EXPECT_TRUE(driver->CanTap("door_poker"));
  EXPECT_FALSE(driver->HasQuit());
}

// Tapped where it shows in each frame that the settings panel grows, the sound switch stays as it was; once the panel
// stands, it answers. So in the lobby and at a table.
TEST_F(LobbyTest, TheSoundSwitchAnswersOnlyOnceTheSettingsPanelStands) {
  const auto tryTheSwitch = [this] {
    // Press would wait for the panel to come to rest, and the frames in which it grows are the
    // ones under test.
    driver->TapWhenReady(5, "settings");
    for (int frame = 0; frame < 10; ++frame) {
      // Tapped by its place in this very frame, because the switch moves as the panel grows.
      driver->Tap(driver->Get("sound_toggle").CanvasPosition());
      EXPECT_TRUE(GlobalSettings::Instance()->MusicOn()) << frame;
    }
    driver->Wait(0.1);
    driver->Tap("sound_toggle");
    EXPECT_FALSE(GlobalSettings::Instance()->MusicOn());
    // Turns the sound back on, so that the second round, at a table, starts from the same state.
    driver->Tap("sound_toggle");
    driver->PressKey(Key::kEscape);
    driver->Wait(0.8);
  };
  OpenLobby();
  tryTheSwitch();
  // The least balance that the Teen Patti door accepts.
  driver->SetCoins(5000);
  Press("door_teen_patti");
  driver->Until(5, scene::kTeenPatti);
  tryTheSwitch();
}

TEST_F(LobbyTest, SharingAndTheOutsideLinksUseTheSettings) {
  Use<AppSettings>().partnerStoreAddress = "https://store.example/partner";
  Use<AppSettings>().socialGroupAddress = "https://group.example/";
  OpenLobby();
  for (const char* button : {"social_group", "partner", "download", "share"}) Press(button);
  // Download and share open no page, so only two addresses are listed.
  EXPECT_THAT(driver->desktop.openedUrls, ElementsAre("https://group.example/", "https://store.example/partner"));
  EXPECT_THAT(driver->desktop.clipboard, HasSubstr("https://orlimar.example/invite"));
}

TEST_F(LobbyTest, TheRatingComesOnTheFourthDayAndOnlyFiveStarsSilenceIt) {
  Use<AppSettings>().storeAddress = "https://store.example/";
  Use<AppSettings>().feedbackAddress = "https://form.example/";
  // Opening the lobby counts today as the third day. A return on the same day adds nothing, and
  // the first new day makes it four.
  Prefs().SetInt("newRateDayCount", 2);
  OpenLobby();
  const auto revisit = [this](bool newDay) {
    Leave();
    // A date in the past makes the next opening count as a new day.
    if (newDay) Prefs().SetString("NewRateUsDay", "01/01/2020");
    Return();
    return driver->Shows("rating_panel");
  };
  EXPECT_FALSE(revisit(false));
  for (const char* star : {"star_3", "star_4", "star_5"}) {
    ASSERT_TRUE(revisit(true)) << star;
    // With no star chosen, submitting only brings the reminder to choose one.
    Press("submit");
    EXPECT_TRUE(driver->Shows("Please choose a rating"));
    Press(star);
    Press("submit");
    EXPECT_EQ(Prefs().GetInt("newRateDayCount"), 0);
    // Puts the count one day short again, so that each return in the loop is a fourth day. After
    // five stars the same count no longer brings the panel.
    Prefs().SetInt("newRateDayCount", 3);
  }
  EXPECT_FALSE(revisit(true));
  // Three stars lead to the feedback form, four and five to the store.
  EXPECT_THAT(driver->desktop.openedUrls,
              ElementsAre("https://form.example/", "https://store.example/", "https://store.example/"));
}

TEST_F(LobbyTest, RemindersWaitOnlyWhileThePlayerIsAway) {
  StartScratch();
  // A reference, so each check sees the list as it is by then.
  const std::vector<LocalNotification>& pending = Use<Notifications>().Pending();
  const auto minutesDue = [&] {
    std::vector<long> minutes;
    for (const auto& reminder : pending)
      minutes.push_back((reminder.due - driver->clock.Now()) / std::chrono::minutes(1));
    return minutes;
  };
  const auto goAway = [&] {
    // Coming to the front must clear the reminders, and going to the back sets them anew. Doing
    // both each time keeps one round from adding to the last.
    driver->app.SetInBackground(false);
    EXPECT_THAT(pending, IsEmpty());
    driver->app.SetInBackground(true);
    return minutesDue();
  };
  // Two reminders are due after 3 and 7 days. The third follows the wheel and comes 1439 minutes
  // after the last spin, or after now if there was none.
  EXPECT_THAT(goAway(), ElementsAre(3 * 1440, 7 * 1440, 1439));
  // The 1439 minutes have just run out, so there is nothing left to remind of. After 1000 minutes,
  // 439 remain.
  Prefs().SetString("wheel_timer", MinutesAgo(1439));
  EXPECT_THAT(goAway(), ElementsAre(3 * 1440, 7 * 1440));

  Prefs().SetString("wheel_timer", MinutesAgo(1000));
  NotificationManager::Instance()->TopRankedFriendName = "Rafi";
  EXPECT_THAT(goAway(), ElementsAre(3 * 1440, 7 * 1440, 439));
  // No bracket may be left where the friend's name is put into the text.
  for (const auto& reminder : pending) EXPECT_THAT(reminder.text, AllOf(HasSubstr("Rafi"), Not(HasSubstr("["))));

  // Setting the reminders directly must give the same three as going away does.
  Use<Notifications>().CancelAll();
  NotificationManager::Instance()->SetNotifications();
  EXPECT_THAT(minutesDue(), ElementsAre(3 * 1440, 7 * 1440, 439));
  EXPECT_EQ(pending.back().text, "Get coins, play and beat Rafi in the leaderboard");

  Restart();
  EXPECT_EQ(Use<Notifications>().Pending().size(), 3u);
}

TEST_F(LobbyTest, TheSmallWidgetsFillCountMarkAndFade) {
  Prefs().SetInt("SelectedProfileIndex", 0);
  Node& root = StartScratch();
  AvatarFill& ring = root.AddComponent<AvatarFill>();
  Label& fps = AddLabel(root, "fps", {}, theme::kBody);
  root.AddComponent<FPSCounter>(fps);
  Node& first = AddGroup(root, "first");
  Node& second = AddGroup(root, "second");
  auto& borders = root.AddComponent<PlayerProfileScript>(std::vector<Handle<Node>>{first, second});
  const RoutineHandle fade = root.StartRoutine(FadeIn(first, 0.25f, 5));
  ring.Fill();
  driver->Wait(0.75);
  // 0.75 seconds fill a quarter, so the whole ring takes 3. The particle runs along the ring and
  // is a quarter of the way round, at its far right.
  EXPECT_NEAR(ring.fillImage.Fill(), 0.25, 0.02);
  EXPECT_NEAR(ring.activeParticle.Position().x, 72, 1);
  EXPECT_EQ(fps.Text(), "FPS :50");

  borders.SelectedBorderColor(1);
  // Borders are counted from one, so 2 means the second. Choosing it must turn the first back to
  // black.
  borders.SelectedBorderColor(2);
  EXPECT_EQ(first.Tint(), kBlack);
  EXPECT_EQ(second.Tint(), kWhite);
  // 3.75 seconds have passed, enough for the ring to fill and its particle to stop. The fade has
  // ended too, so its last argument, 5, is not a length in seconds.
  driver->Wait(3);
  EXPECT_FALSE(ring.activeParticle.IsPlaying() || fade.IsRunning());
  EXPECT_NEAR(first.Opacity(), 0.25, 0.001);
}

}  // namespace
}  // namespace orlimar
