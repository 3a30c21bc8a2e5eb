/*
 * Checks that changed preferences are saved when a frame ends and that due notifications are shown
 * in the background.
 */
#include "support/app_fixture.hpp"

namespace orlimar {
namespace {

using DeviceWiringTest = AppTest;

TEST_F(DeviceWiringTest, PreferencesReachTheDiskAtTheEndOfTheFrameThatChangedThem) {
  Node& scene = StartScratch();
  // Builds new Preferences from the folder each time, so it sees the file and not the values in
  // memory.
  const auto onDisk = [&] { return Preferences(Use<Folders>().data).GetInt("score"); };
  scene.After(0, [&] {
    Prefs().SetInt("score", 7);
    // Still inside the frame, so the file has the old state.
    EXPECT_EQ(onDisk(), 0);
  });
  driver->app.RunFrame(Stage::kFixedStep);
  EXPECT_EQ(onDisk(), 7);
}

TEST_F(DeviceWiringTest, AReminderShowsWhileTheAppIsInTheBackground) {
  StartScratch();
  Notifications& notifications = Use<Notifications>();
  notifications.RegisterChannel({.id = "reminders"});
  int shown = 0;
  const Subscription listening = notifications.shown.Subscribe([&](const LocalNotification&) { ++shown; });
  driver->app.SetInBackground(true);
  notifications.Schedule({.channel = "reminders", .due = Use<Clock>().Now()});
  driver->app.TendInBackground();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace orlimar
