/*
 * Runs the built programs as child processes, the app on a virtual display and orlimar-drive on
 * lines of input. The tests judge them from outside, by pixels, error text, exit codes and the
 * files left under a temporary home. The display and the home are created before the process that
 * uses them, and are destroyed after it.
 */
#include <gmock/gmock.h>

#include "platform/device/preferences.hpp"
#include "services/scenes/scene_loader.hpp"
#include "support/virtual_display.hpp"

namespace orlimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Clears the environment so that only the variables named here reach the app, and starts it in the
// root folder so that it cannot lean on the test's own. DISPLAY must be set by then, as a string
// cannot be built from null; callers create their VirtualDisplay first.
std::vector<std::string> AppIn(const TempFolder& home) {
  return {"env",
          "-i",
          "-C",
          "/",
          "HOME=" + home.Path().string(),
          std::string("DISPLAY=") + std::getenv("DISPLAY"),
          "ALSOFT_DRIVERS=null",
          ProgramPath("orlimar")};
}

TEST(Orlimar, DrawsInItsWindowKeepsASecondCopyOutAndQuitsCleanly) {
  const VirtualDisplay display;
  const TempFolder home;
  ChildProcess app(AppIn(home));
  ASSERT_TRUE(Eventually([&] {
    const std::vector<std::uint32_t> pixels = display.Pixels();
    // More than 100 colours means a drawn picture and not a blank window. An exit code ends the
    // wait early if the app stops.
    return app.ExitCode() || std::set(pixels.begin(), pixels.end()).size() > 100;
  }));
  EXPECT_TRUE(std::filesystem::exists(home / ".config/orlimar/settings.json"));

  // Uses the same home as the running app, which is what makes it a second copy.
  ChildProcess second(AppIn(home));
  ASSERT_TRUE(Eventually([&] { return Contains(second.Errors(), "orlimar: "); }));
  EXPECT_THAT(second.Errors(), HasSubstr("already running"));
  display.Click({0, 0});
  EXPECT_EQ(second.Wait(), 1);

  app.Send(SIGTERM);
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
  EXPECT_EQ(ReadFile(home / ".local/state/orlimar/crashes.jsonl").value_or(""), "");
}

TEST(Orlimar, ARealClickOnALobbyDoorEntersItsGame) {
  constexpr Vec2 kRummyDoor{245, -98};
  const VirtualDisplay display;
  const TempFolder home;
  {
    // Written before the app starts, and in a block of its own so that this object is gone by
    // then.
    const std::filesystem::path data = home / ".local/share/orlimar";
    std::filesystem::create_directories(data);
    Preferences returningPlayer(data);
    returningPlayer.SetInt(SceneLoader::kFirstLaunchKey, 1);
    returningPlayer.SetInt("currentSelectedLanguageNo", 0);
  }
  ChildProcess app(AppIn(home));
  // The splash and the loading screen swallow the first clicks.
  EXPECT_TRUE(Eventually([&] {
    display.Click(kRummyDoor);
    // The file may not exist yet, so a failed read counts as empty and the click is repeated.
    return Contains(ReadFile(home / ".local/state/orlimar/analytics.jsonl").value_or(""), "indian_rummy_match_start");
  }));
  app.Send(SIGTERM);
  EXPECT_EQ(app.Wait(), 0) << app.Errors();
}

TEST(Orlimar, SaysSoWhenThereIsNoDisplay) {
  const TempFolder home;
  ChildProcess app({"env", "-i", "HOME=" + home.Path().string(), ProgramPath("orlimar")});
  EXPECT_EQ(app.Wait(), 1);
  EXPECT_THAT(app.Errors(), HasSubstr("no display"));
}

TEST(OrlimarDrive, AnswersEachLineAndRepeatsARunForASeed) {
  const auto run = [] {
    const TempFolder home;
    // One line ends in a carriage return and newline, and the last has no ending at all; both must
    // be answered.
    ChildProcess drive({ProgramPath("orlimar-drive"), "--home", home / "new", "--seed", "7"}, "wait 12\r\nfly\nlook");
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
    return drive.Output();
  };
  const std::string answers = run();
  // Each answer ends in a newline, so splitting three answers gives a fourth, empty part.
  EXPECT_THAT(Split(answers, '\n'),
              ElementsAre(R"({"ok":true})", StartsWith(R"({"ok":false,"error":)"), HasSubstr(R"("faults":0,)"), ""));
  EXPECT_EQ(run(), answers);
}

}  // namespace
}  // namespace orlimar
