/*
 * Runs the real window loop around a small scene, with input sent from outside through the virtual
 * display. Each test is a routine in that scene: it performs an action, waits frame by frame until
 * the effect shows, and then checks it. Play starts the routine, runs the loop until something
 * asks it to quit, and reports the last action if the routine never finished.
 */
#include <gmock/gmock.h>

#include "app/window_loop.hpp"
#include "engine/render/snapshot.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text_input.hpp"
#include "engine/ui/widgets.hpp"
#include "support/virtual_display.hpp"

namespace orlimar {
namespace {

// Seconds after which a test that is stuck is made to quit.
constexpr double kPatience = 60;

// Notes each change between background and foreground, and counts the updates that run while the
// app is away.
struct PauseRecorder : Component {
  using Component::Component;
  void OnPause(bool paused) override {
    story += paused ? "away " : "back ";
    changedAt = Use<Clock>().Elapsed();
  }
  void Update() override { framesAway += story.ends_with("away "); }

  std::string story;
  int framesAway = 0;
  double changedAt = 0;
};

// The real window and its loop, around a scene of the test's own. The test itself is a routine in that scene.
class WindowTest : public testing::Test {
 protected:
  void Play(Routine script) {
    root.StartRoutine(ThenQuit(std::move(script)));
    // Without this limit a condition that never comes true would keep RunInWindow from returning.
    root.After(kPatience, [this] { app.stage.RequestQuit(); });
    RunInWindow(app, window, clock);
    EXPECT_TRUE(finished) << "stuck after: " << lastAction;
    EXPECT_EQ(app.stage.faults.Count(), 0) << app.stage.faults.Last();
  }

  Routine ThenQuit(Routine script) {
    // Lets two frames pass before the script sends its first input.
    co_await NextFrame();
    co_await NextFrame();
    co_await script;
    finished = true;
    app.stage.RequestQuit();
  }

  // Remembers the actions before sending them, so that a failure can name the step it got stuck
  // on.
  void Do(const std::string& actions) { display.Do(lastAction = actions); }

  Routine UseEveryInput() {
    int clicks = 0;
    int escapes = 0;
    AddButton(root, "corner", At(120, -60).From(anchor::kTopLeft), theme::kPrimary).OnClick(root, [&] { ++clicks; });
    app.stage.input.backPressed.Connect(root, [&] { ++escapes; });
    auto& field = root.AddChild<TextInput>("field", At(0, 200, 300, 50));
    auto& list = root.AddChild<ScrollList>("list", At(300, -100, 200, 200), 0.f);
    AddPlate(list.content, "long", At(0, 0, 200, 900));
    Node& card = AddGroup(root, "card", At(-200, 0, 100, 100));
    card.Events().dragged.Connect(root, [&](const Pointer& pointer) { card.SetPosition(pointer.position); });

    // Button 3 comes before button 1, and only the second may count as a click on the corner.
    Do("mousemove 120 60 click 3 click 1");
    co_await Until([&] { return clicks > 0; });
    Do(display.MoveTo({-200, 0}) + " mousedown 1 " + display.MoveTo({-400, -250}) + " mouseup 1");
    co_await Until([&] { return Distance(card.Position(), {-400, -250}) < 1; });
    // Button 5 is the wheel turning down; the content is 900 high in a list of 200, so it has room
    // to scroll.
    Do(display.MoveTo({300, -100}) + " click 5");
    co_await Until([&] { return list.Offset() > 0; });

    Do(display.MoveTo({0, 200}) + " click 1");
    co_await Until([&] { return field.HasFocus(); });
    co_await NextFrame();
    window.GetDesktop().SetClipboard("খেলা");
    // The b is typed and deleted, then the clipboard is pasted after the a. Escape comes last, so
    // once it is seen the keys before it have been handled.
    Do("key a b BackSpace ctrl+v Escape");
    co_await Until([&] { return escapes == 1; });
    EXPECT_EQ(field.Text(), "aখেলা");
    EXPECT_EQ(clicks, 1);

    Do("search --name ^Test$ windowmove 0 0 windowsize 640 720");
    co_await Until([&] { return app.stage.ViewSize() == Vec2(1280, 1440); });
    // The view is now 1280 wide in a window of 640, so the button at 120, 60 lies at pixel 60, 30.
    Do("mousemove 60 30 click 1");
    co_await Until([&] { return clicks == 2; });
  }

  Routine MinimiseAndRestore() {
    const auto& recorder = root.AddComponent<PauseRecorder>();
    app.stage.targetFrameRate = 10;
    co_await NextFrame();
    lastAction = "xdotool search --name ^Test$ windowunmap --sync sleep 1 windowmap";
    // A separate process does this, so the loop keeps running while the window goes away and
    // returns.
    const ChildProcess user(Split(lastAction, ' '));
    // No frame runs while the window is away, so by the time this routine wakes both changes are
    // in the story.
    co_await Until([&] { return !recorder.story.empty(); });
    EXPECT_EQ(recorder.story, "away back ");
    EXPECT_EQ(recorder.framesAway, 0);

    // Frames that made up for the time away would come back to back. A busy machine only makes these later.
    for (int frame = 0; frame < 5; ++frame) co_await NextFrame();
    // At ten frames a second, five frames take at least half a second.
    EXPECT_GE(clock.Elapsed() - recorder.changedAt, 0.5);
  }

  Routine ShowEveryPaint() {
    AddBackground(root);
    AddImage(root, "card", At(-300, 0, 110, 154), "cards/KH").SetShadow(8).SetRotation(20);
    AddImage(root, "dim", At(-100, 0, 110, 154), "cards/QS").SetTint(Rgb(0x8090ff, 0.6f));
    AddPlate(root, "panel", At(300, 100, 400, 300), theme::kPanel);
    AddLabel(root, "title", At(0, -250), theme::kDisplay, "Hazari হাজারি 🎁");
    DrawList frame;
    app.stage.BuildDrawList(frame);
    // Draws the same list without the window, as the picture the display has to match.
    const Bitmap expected = Snapshot(frame, display.kWidth, display.kHeight);
    co_await Until([&] { return PixelsApart(expected) < 100; });
  }

  // Counts the pixels in which red, green or blue is off by more than 12: a red of 210 for 200
  // passes, 213 does not. Alpha is skipped. Both pictures must have the same size, as the two are
  // walked in step.
  int PixelsApart(const Bitmap& expected) const {
    int apart = 0;
    const std::uint8_t* wanted = expected.pixels.data();
    for (const std::uint32_t pixel : display.Pixels()) {
      const auto differs = [&](int shift, int value) {
        return std::abs(static_cast<int>(pixel >> shift & 255) - value) > 12;
      };
      apart += differs(16, wanted[0]) || differs(8, wanted[1]) || differs(0, wanted[2]);
      wanted += 4;
    }
    return apart;
  }

  // The order of these members matters: the window opens on the display, and the app refers to the
  // clock, the random source and the window's desktop, so it is built after them and destroyed
  // before them.
  VirtualDisplay display;
  Window window{"Test", "app_icon"};
  TempFolder home;
  SystemClock clock;
  Random random{1};
  App app{{.folders = Folders::Under(home.Path()), .audio = AudioOutput::kSilent}, clock, random, window.GetDesktop()};
  Node& root = app.stage.scenes.LoadNow("test", [](Node&) {});
  std::string lastAction;
  bool finished = false;
};

TEST_F(WindowTest, MouseAndKeysReachTheSceneAtAnyWindowSize) { Play(UseEveryInput()); }

TEST_F(WindowTest, MinimisedIsInTheBackgroundAndFramesArePacedOnReturn) { Play(MinimiseAndRestore()); }

TEST_F(WindowTest, ShowsWhatASnapshotShows) { Play(ShowEveryPaint()); }

}  // namespace
}  // namespace orlimar
