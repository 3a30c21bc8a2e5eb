/*
 * Tests the device layer on a temporary home folder, with a clock, task queue and desktop that the
 * tests control. Many tests follow one path: write or damage a file, call Restart to build a new
 * layer from the same folders, and look at what it made of them. Answers that come later wait in
 * the task queue until a test runs it. WriteFileSafely returns something true on failure, hence
 * the ASSERT_FALSE around it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/log.hpp"
#include "platform/device/device_layer.hpp"
#include "platform/notifications/desktop_notification.hpp"
#include "platform/telemetry/bounded_file.hpp"
#include "support/temp_folder.hpp"
#include "support/web_site.hpp"

namespace orlimar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

// Sets an environment variable for the length of a scope. It keeps the name as a bare pointer, so
// the name must outlive it; the tests pass literals.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    // Copied into a string, because the call to setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) before = old;
    ::setenv(name, value.c_str(), true);
  }
  // A variable that was not set before is removed again, while one that was set but empty becomes
  // empty again.
  ~ScopedVariable() { before ? ::setenv(name, before->c_str(), true) : ::unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> before;
};

class DeviceTest : public testing::Test {
 protected:
  DeviceTest() { Restart(); }
  // emplace destroys the old layer before it builds the new one. That order matters, since the old
  // layer holds the lock on the data folder and a second holder is turned away.
  void Restart() { layer.emplace(folders, clock, mainLoop, desktop, AudioOutput::kSilent); }

  TempFolder home;
  Folders folders = Folders::Under(home.Path());
  fs::path settingsFile = folders.config / AppSettings::kFileName;
  ManualClock clock;
  TaskQueue mainLoop;
  HeadlessDesktop desktop;
  std::optional<DeviceLayer> layer;
};

TEST_F(DeviceTest, FoldersFollowTheEnvironment) {
  // An empty or relative value counts as not set: XDG_CACHE_HOME is "relative" here, and the cache
  // still lands in .cache under HOME.
  const ScopedVariable variables[] = {{"HOME", home.Path()},  {"XDG_CONFIG_HOME", home / "elsewhere"},
                                      {"XDG_DATA_HOME", ""},  {"XDG_CACHE_HOME", "relative"},
                                      {"XDG_STATE_HOME", ""}, {"XDG_RUNTIME_DIR", home / "run"}};
  fs::create_directory(home / "run");
  const Folders user = Folders::OfUser();
  EXPECT_EQ(user.config, home / "elsewhere/orlimar");
  EXPECT_EQ(user.data, home / ".local/share/orlimar");
  EXPECT_EQ(user.cache, home / ".cache/orlimar");
  EXPECT_EQ(user.state, home / ".local/state/orlimar");
  EXPECT_EQ(fs::status(user.data).permissions(), fs::perms::owner_all);
  EXPECT_EQ(user.runtime, home / "run/orlimar");
  EXPECT_EQ(fs::status(user.runtime).permissions(), fs::perms::owner_all);
  {
    // Hides the outer value until the end of this block. The runtime folder has no place under
    // HOME to fall back on, so its path stays empty.
    const ScopedVariable none("XDG_RUNTIME_DIR", "");
    EXPECT_EQ(Folders::OfUser().runtime, fs::path());
  }
  // The settings file is a regular file, so no folders can be made beneath it.
  EXPECT_THROW(Folders::Under(settingsFile), StartError);
}

TEST_F(DeviceTest, ASecondCopyIsTurnedAwayUntilTheFirstEnds) {
  // The lock is released as soon as the lambda returns, so a call tests only whether it can be
  // taken.
  const auto second = [&] { InstanceLock lock(folders.data); };
  EXPECT_THAT(second, ThrowsMessage<StartError>(HasSubstr("already running")));
  layer.reset();
  EXPECT_NO_THROW(second());
}

TEST_F(DeviceTest, SettingsStartFromTheirDefaultsAndTakeEdits) {
  // The fixture has already started a layer, which wrote the file with its defaults for the user
  // to edit.
  EXPECT_THAT(ReadFile(settingsFile).value(), HasSubstr(R"("serverAddress": "")"));
  EXPECT_EQ(AppSettings::Load(folders.config), AppSettings());
  ASSERT_FALSE(WriteFileSafely(settingsFile, R"({"serverAddress": "ws://127.0.0.1:4000", "unknown": 1})"));
  // The unknown key is passed over, and settings that the file does not name keep their defaults.
  EXPECT_EQ(AppSettings::Load(folders.config), AppSettings{.serverAddress = "ws://127.0.0.1:4000"});
}

TEST_F(DeviceTest, DamagedSettingsAreLoggedAndKeptAsTheDefaultsServe) {
  const std::pair<const char*, const char*> cases[] = {
      // NOLINTNEXTLINE(modernize-raw-string-literal): the line breaks are the case
      {"{\n  \"serverAddress\": oops\n}", "line 2, column 20"},
      {"", "line 1"},
      {R"({"serverAddress": "ws://127.0)", "line 1"},
      {"\x93\x01\xfe{", "line 1"},
      {"[]", "line 1"},
      {R"({"packageName": 4})", "packageName"},
      {R"({"serverAddress": "ws://127.0.0.1:4000", "voiceDomain": null})", "voiceDomain"},
      {R"({"serverAddress": "host:4000"})", "serverAddress"},
      {R"({"storeAddress": "file:///etc"})", "storeAddress"},
      {R"({"pieceCodes": "aacdefghijklmnopqrstuv"})", "pieceCodes"},
      {R"({"microphonePermission": "maybe"})", "microphonePermission"},
  };
  const TempFolder logs;
  int count = 0;
  for (const auto& [text, place] : cases) {
    SCOPED_TRACE(text);
    // Each case logs to its own file, so a message from an earlier case cannot satisfy a later
    // one.
    const fs::path log = logs / std::to_string(++count);
    ASSERT_FALSE(WriteFileSafely(settingsFile, text));
    ASSERT_TRUE(SetLogFile(log));
    ASSERT_NO_THROW(Restart());
    SetLogFile({});
    // One bad value drops the whole file: the case with a null voiceDomain has a good
    // serverAddress, yet that is not used either.
    EXPECT_EQ(layer->settings, AppSettings());
    EXPECT_THAT(ReadFile(log).value_or(""), AllOf(HasSubstr(settingsFile), HasSubstr(place)));
    // The damaged text stays as it was, so the user can still mend it.
    EXPECT_EQ(ReadFile(settingsFile), text);
  }

  // A folder in place of the file can be neither read nor written as settings, and the start must
  // survive that too.
  fs::remove(settingsFile);
  fs::create_directory(settingsFile);
  EXPECT_NO_THROW(Restart());
  EXPECT_TRUE(fs::is_directory(settingsFile));
}

TEST_F(DeviceTest, TheIdentityIsDrawnOnceAndKeptPrivate) {
  // A copy, because Restart destroys the layer that holds the original.
  const DeviceIdentity first = layer->identity;
  EXPECT_THAT(first.deviceId, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_THAT(first.passphrase, MatchesRegex("[a-z0-9]{4}(-[a-z0-9]{4}){4}"));
  const fs::path file = folders.data / DeviceIdentity::kFileName;
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Restart();
  EXPECT_EQ(layer->identity.deviceId, first.deviceId);
  EXPECT_EQ(layer->identity.passphrase, first.passphrase);
  const DeviceIdentity other = DeviceIdentity::Load(home / "other");
  EXPECT_NE(other.deviceId, first.deviceId);
  EXPECT_NE(other.passphrase, first.passphrase);
}

TEST_F(DeviceTest, ADamagedIdentityIsSetAsideAndOnlyWhatItLostIsDrawnAnew) {
  const DeviceIdentity first = layer->identity;
  const fs::path file = folders.data / DeviceIdentity::kFileName;
  // The first line stays whole, while nine characters keep just two of the passphrase's five
  // groups, as in "ab12-cd34".
  const std::string cutShort = first.deviceId + "\n" + first.passphrase.substr(0, 9);
  ASSERT_FALSE(WriteFileSafely(file, cutShort));
  Restart();
  const DeviceIdentity second = layer->identity;
  EXPECT_EQ(second.deviceId, first.deviceId);
  EXPECT_NE(second.passphrase, first.passphrase);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), cutShort);

  // Now the other way round: the first line is no valid id, and the passphrase is whole.
  ASSERT_FALSE(WriteFileSafely(file, "?\n" + second.passphrase));
  Restart();
  const std::string newGuest = layer->identity.deviceId;
  EXPECT_NE(newGuest, first.deviceId);
  EXPECT_EQ(layer->identity.passphrase, second.passphrase);
  // One more start shows that the newly drawn id was also saved, not just used for one run.
  Restart();
  EXPECT_EQ(layer->identity.deviceId, newGuest);

  fs::remove(file);
  // Unlike the settings, an identity that cannot be read or set down stops the start.
  fs::create_directory(file);
  EXPECT_THROW(Restart(), StartError);
}

TEST_F(DeviceTest, OpensWebAddressesOnly) {
  // These lack a host, use another scheme, look like a command line option, or hold a space or
  // line break. One has a web address inside it, but not at its start.
  for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)//http://a", "--help",
                              "http:///a", "https://a.example/ b", "https://a.example/\n"}) {
    EXPECT_FALSE(layer->device.OpenLink(address)) << address;
  }
  // The scheme may be in capitals, and the address is passed on unchanged.
  EXPECT_TRUE(layer->device.OpenLink("HTTPS://a.example/?roomid=AB12CD"));
  EXPECT_THAT(desktop.openedUrls, ElementsAre("HTTPS://a.example/?roomid=AB12CD"));
}

TEST_F(DeviceTest, SharingCopiesAndThenSaysSo) {
  std::string copied;
  // Looks at the clipboard at the moment of the event, so the test fails if the event comes before
  // the copy.
  const Subscription listening = layer->device.shared.Subscribe([&](const auto&) { copied = desktop.clipboard; });
  layer->device.Share("Join me");
  EXPECT_EQ(copied, "Join me");
}

TEST_F(DeviceTest, TheMicrophoneIsAnsweredLaterAsTheSettingsSay) {
  using enum PermissionAnswer;
  for (const auto& [setting, expected] :
       {std::pair("granted", kGranted), std::pair("denied", kDenied), std::pair("denied_for_good", kDeniedForGood)}) {
    ASSERT_FALSE(WriteFileSafely(settingsFile, fmt::format(R"({{"microphonePermission": "{}"}})", setting)));
    Restart();
    std::optional<PermissionAnswer> answer;
    layer->device.RequestMicrophonePermission([&](PermissionAnswer given) { answer = given; });
    // Even a granted permission is neither answered nor held until the main loop has run.
    EXPECT_FALSE(answer || layer->device.HasMicrophonePermission());
    mainLoop.RunAll();
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(layer->device.HasMicrophonePermission(), expected == kGranted);
  }
}

TEST_F(DeviceTest, TelemetryWritesTypedLinesToSeparateFiles) {
  layer->telemetry.SetUserId("u1");
  layer->telemetry.LogEvent("start", {{"coins", 5}, {"mode", "a\nb"}, {"share", 0.5f}});
  layer->telemetry.LogAppEvent("buy", {}, 2.5);
  // The line break in "a\nb" is written as a backslash and an n, which keeps the event on one
  // line.
  EXPECT_EQ(ReadFile(folders.state / "analytics.jsonl"),
            R"({"time":"2030-01-15T12:00:00Z","name":"start","parameters":{"coins":5,"mode":"a\nb","share":0.5},)"
            "\"user\":\"u1\"}\n");
  // The app event goes to a file of its own, without the user id, and its empty parameters are
  // left out.
  EXPECT_EQ(ReadFile(folders.state / "app_events.jsonl"),
            "{\"time\":\"2030-01-15T12:00:00Z\",\"name\":\"buy\",\"valueToSum\":2.5}\n");
}

TEST_F(DeviceTest, ReportsCarryTheLastBreadcrumbsAndStayBounded) {
  Telemetry& telemetry = layer->telemetry;
  const fs::path file = folders.state / "crashes.jsonl";
  // The loop runs once more than the limit, so breadcrumb 0 is pushed out and the report below
  // starts with number 1. The format pads each with 5000 dots to fill the file quickly.
  for (std::size_t i = 0; i <= Telemetry::kMaxBreadcrumbs; ++i) {
    telemetry.Breadcrumb(fmt::format("{} {:.<5000}", i, ""));
  }
  // Breadcrumbs alone write nothing; they wait in memory for a report.
  EXPECT_FALSE(exists(file));
  for (int i = 0; i < 20; ++i) telemetry.ReportError(fmt::format("fault {}", i));
  EXPECT_THAT(ReadFile(file).value(), HasSubstr(R"("error":"fault 19","breadcrumbs":["1 ..)"));
  EXPECT_LE(file_size(file), Telemetry::kMaxFileBytes);
  // file_size throws if the file is missing, so this also shows that the full file was moved
  // aside.
  EXPECT_LE(fs::file_size(file.string() + ".old"), Telemetry::kMaxFileBytes);
}

TEST(BoundedFileTest, SaysSoWhenALineIsLostAsItReachesTheDisk) {
  // On Linux, writes to this device fail as if the disk were full.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device here";
  const TempFolder logs;
  ASSERT_TRUE(SetLogFile(logs / "log"));
  // The temporary is gone at the end of the statement, while the log is still open, so a failure
  // that shows up only on flushing or closing is logged too.
  BoundedFile("/dev/full", Telemetry::kMaxFileBytes).Append("lost");
  SetLogFile({});
  EXPECT_THAT(ReadFile(logs / "log").value_or(""), HasSubstr("Cannot write to /dev/full"));
}

TEST_F(DeviceTest, NotificationsOutliveARunAndShowOnceWhenDue) {
  const auto schedule = [&](const char* title, std::chrono::minutes delay) {
    return layer->notifications.Schedule({.channel = "reminders", .title = title, .due = clock.Now() + delay});
  };
  const int soon = schedule("soon", 1min);
  const int late = schedule("late", 60min);
  // Due at the same time as "soon", so it would turn up in shown below if its cancelling did not
  // outlast the restart.
  layer->notifications.Cancel(schedule("cancelled", 1min));
  Restart();

  Notifications& notifications = layer->notifications;
  notifications.RegisterChannel({.id = "reminders"});
  std::vector<std::string> shown;
  const Subscription listening = notifications.shown.Subscribe([&](const auto& one) { shown.push_back(one.title); });
  // Exactly the one minute of "soon": a notification is due as soon as its time is reached. The
  // second ShowDue must find nothing left to show.
  clock.Advance(60);
  notifications.ShowDue();
  notifications.ShowDue();
  EXPECT_THAT(shown, ElementsAre("soon"));
  EXPECT_FALSE(notifications.IsScheduled(soon));
  EXPECT_TRUE(notifications.IsScheduled(late));
  // Ids go on rising after a restart, so a new notification cannot take the id of one still
  // waiting.
  EXPECT_GT(schedule("next", 1min), late);

  notifications.CancelAll();
  Restart();
  EXPECT_TRUE(layer->notifications.Pending().empty());
  // The second has a time that no clock can hold.
  for (const char* damaged : {R"([{"id": 1}])", R"([{"id": 1, "channel": "reminders", "title": "", "text": "",
                                                    "largeIcon": "", "due": 1e20}])"}) {
    ASSERT_FALSE(WriteFileSafely(folders.state / Notifications::kFileName, damaged));
    Restart();
    EXPECT_TRUE(layer->notifications.Pending().empty()) << damaged;
  }
}

TEST_F(DeviceTest, ADesktopNotificationPassesItsTextsAsPlainArguments) {
  // Stands in for the real notify-send and writes each argument, followed by a bar, to
  // notify-send.out beside itself.
  ASSERT_FALSE(WriteFileSafely(home / "notify-send", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n"));
  fs::permissions(home / "notify-send", fs::perms::owner_all);
  const ScopedVariable path("PATH", home.Path());
  ShowOnDesktop({.title = "--help", .text = "$(id) <b> & co"});
  EXPECT_TRUE(RunTasksUntil(mainLoop, [&] {
    // The "--" ends the options, so a title of "--help" is shown and not obeyed. The markup signs
    // in the text are escaped, and "$(id)" arrives as written because no shell expands it. The
    // script runs on its own, so the test waits until its whole output is there.
    return ReadFile(home / "notify-send.out").value_or("").ends_with("|--|--help|$(id) &lt;b&gt; &amp; co|");
  }));
}

}  // namespace
}  // namespace orlimar
