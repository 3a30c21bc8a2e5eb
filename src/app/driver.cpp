/*
 * Runs the whole app without a window, in fixed frames of 0.02 s on a clock that moves only when
 * PassTime moves it. Input methods feed the stage and then run a frame, so their effect is there
 * when they return. Waiting is a count of frames with a condition tested between them, and names
 * and texts are looked up through a fresh ScreenReader. Whatever cannot be done ends in a
 * DriveError. Between runs without an outside server, a small file in the home folder carries the
 * time on.
 */
#include "app/driver.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "app/controls.hpp"
#include "base/log.hpp"
#include "engine/render/snapshot.hpp"

namespace orlimar {
namespace {

using std::chrono::milliseconds;

constexpr double kLongestSceneChange = 30;
constexpr int kDragFrames = 12;
constexpr int kFramesHeldBeforeDrop = 3;
constexpr const char* kClockFile = "clock";

// Rounds up to whole frames: 1 s gives 50, and 0.03 s gives 2. The small allowance keeps a
// quotient that floating point left a hair above a whole number from costing an extra frame.
std::int64_t FramesIn(double seconds) {
  return static_cast<std::int64_t>(std::ceil(seconds / Driver::kFrameSeconds - 1e-4));
}

WallTime StartTime(const DriverOptions& options) {
  if (!options.server.empty()) return SystemClock().Now();
  // A missing file counts as zero. With "5000" in it and 60 seconds away, the clock starts 65 s
  // after the default start.
  const milliseconds ranBefore(std::atoll(ReadFile(options.home / kClockFile).value_or("0").c_str()));
  return ManualClock::kDefaultStart + ranBefore + milliseconds(std::llround(options.secondsAway * 1000));
}

std::uint64_t SeedOf(const DriverOptions& options) {
  if (options.seed) return *options.seed;
  if (options.server.empty()) return 1;
  std::random_device entropy;
  // One draw gives 32 bits, so two fill the seed.
  return std::uint64_t{entropy()} << 32 | entropy();
}

AppOptions ForApp(const DriverOptions& options) {
  SetDiskSyncs(false);
  return {.folders = Folders::Under(options.home),
          .audio = options.audio,
          .serverAddress = options.server,
          .link = options.link,
          .virtualClock = true};
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : options(options),
      seeded(SeedOf(options)),
      clock(StartTime(options)),
      app(ForApp(options), clock, options.random ? *options.random : seeded, desktop) {
  app.stage.FitViewTo(Vec2(options.width, options.height));
}

Driver::~Driver() {
  if (FollowsRealTime()) return;
  // Rounded up to a whole millisecond, so that the next run cannot start before this one stopped.
  const auto ran = std::chrono::ceil<milliseconds>(clock.Now() - ManualClock::kDefaultStart);
  if (const auto error = WriteFileSafely(options.home / kClockFile, std::to_string(ran.count()))) {
    LogWarning("The next run will not know the time: {}", error.message());
  }
}

void Driver::Start() {
  app.Start();
  RunFrame();
}

void Driver::StartAt(const std::string& scene) {
  // Runs a frame before it looks, so that a change which only gets going within a frame is not
  // taken for a finished one.
  const auto settle = [this] {
    RunFrame();
    if (!WaitUntil(kLongestSceneChange, [this] { return !controls::IsChangingScene(app); })) Fail("still loading");
  };
  controls::StartEmpty(app);
  settle();
  Open(scene);
  settle();
}

void Driver::PassTime() {
  if (FollowsRealTime()) {
    // At speed 1 the pacer is asked for 50 frames a second, at speed 2 for 100. Only the sleep
    // differs; the app's clock moves by the same step either way.
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.Advance(options.speed / kFrameSeconds)));
  }
  clock.Advance(kFrameSeconds);
}

// Once the app has quit this does nothing, and the clock stands still. The second check ends the
// scenes in the same frame in which quitting was asked for.
void Driver::RunFrame() {
  if (HasQuit()) return;
  PassTime();
  app.RunFrame(kFrameSeconds);
  if (HasQuit()) app.stage.Quit();
}

void Driver::Wait(double seconds) {
  for (auto left = FramesIn(seconds); left > 0 && !HasQuit(); --left) RunFrame();
}

// The condition is tested before the first frame and again after the last: 0.04 s means two frames
// and up to three tests, and 0 s a single test without a frame.
bool Driver::WaitUntil(double seconds, const std::function<bool()>& condition) {
  for (auto left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0 || HasQuit()) return false;
    RunFrame();
  }
  return true;
}

void Driver::Until(double seconds, std::string_view text) {
  if (!WaitUntil(seconds, [&] { return Shows(text); })) Fail(fmt::format("no \"{}\" within {} s", text, seconds));
}

void Driver::TapWhenReady(double seconds, std::string_view text) {
  if (!WaitUntil(seconds, [&] { return CanTap(text); })) {
    Fail(fmt::format("no \"{}\" to tap within {} s", text, seconds));
  }
  Tap(text);
}

std::string Driver::Scene() { return controls::ShownScene(app); }

bool Driver::Shows(std::string_view text) {
  // A scene's name counts only when no change is under way, so Until does not return halfway
  // through a load.
  return Screen().Shows(text) || (Scene() == text && !controls::IsChangingScene(app));
}

Node& Driver::Get(std::string_view name) {
  Node* node = Find(name);
  if (!node) Fail(fmt::format("no node named \"{}\" is visible", name));
  return *node;
}

void Driver::Shot(const std::filesystem::path& png) {
  DrawList frame;
  app.stage.BuildDrawList(frame);
  SaveSnapshot(frame, options.width, options.height, png);
}

void Driver::Tap(std::string_view text) {
  const std::optional<Vec2> point = Screen().TapPoint(text);
  if (point) return Tap(*point);
  // The format is picked while running, which fmt accepts only through runtime; both choices take
  // the one argument.
  Fail(fmt::format(fmt::runtime(Shows(text) ? "\"{}\" is there, but takes no tap now" : "no \"{}\" to tap"), text));
}

void Driver::Tap(const Node& node) {
  const std::optional<Vec2> point = Screen().TapPoint(node);
  if (!point) Fail(fmt::format("\"{}\" takes no tap now", node.Name()));
  Tap(*point);
}

// Within one frame, so that it lands on something that is moving. The pointer then leaves, as a finger does.
void Driver::Tap(Vec2 point) {
  // RunFrame returns quietly after a quit, so without this check the tap would seem to have
  // worked.
  RequireRunning();
  Input& input = app.stage.input;
  input.PointerDown(point);
  input.PointerUp(point);
  input.PointerCancel();
  RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  Input& input = app.stage.input;
  input.PointerDown(from);
  RunFrame();
  // Frame 6 is halfway and frame 12 is at the end; the last three frames stay there, because the
  // fraction is capped at 1.
  for (int frame = 1; frame <= kDragFrames + kFramesHeldBeforeDrop; ++frame) {
    input.PointerMove(Lerp(from, to, std::min(1.f, static_cast<float>(frame) / kDragFrames)));
    RunFrame();
  }
  input.PointerUp(to);
  input.PointerCancel();
  RunFrame();
}

void Driver::Wheel(Vec2 point, float notches) {
  RequireRunning();
  app.stage.input.Wheel(point, notches);
  RunFrame();
}

void Driver::PressKey(Key key) {
  RequireRunning();
  app.stage.input.PressKey(key);
  RunFrame();
}

void Driver::Type(const std::string& text) {
  RequireRunning();
  app.stage.input.TypeText(text);
  RunFrame();
}

void Driver::Open(const std::string& scene) {
  AwaitServices();
  controls::OpenScene(app, scene);
}

int Driver::Coins() { return controls::Coins(app); }
int Driver::Xp() { return controls::Xp(app); }
void Driver::SetCoins(int coins) {
  AwaitServices();
  controls::SetCoins(app, coins);
  // The server inside has to learn the amount as well, or its old balance would come back with the
  // next read.
  app.online.SetServerBalance(app.device.identity.deviceId, backend::kCoins, coins);
}

void Driver::SetXp(int xp) {
  AwaitServices();
  controls::SetXp(app, xp);
  app.online.SetServerBalance(app.device.identity.deviceId, backend::kExperience, xp);
}

void Driver::SetOnline(bool online) { controls::SetOnline(app, online); }

void Driver::Pause(double seconds) {
  RequireRunning();
  app.SetInBackground(true);
  const std::int64_t framesASecond = FramesIn(1);
  // Counting down to zero puts the background round at the end of each full second counted back
  // from the end. For 2 s, left runs from 99 to 0 and the rounds fall at 50 and 0; for 0.5 s there
  // is one, at the end.
  for (auto left = FramesIn(seconds) - 1; left >= 0; --left) {
    PassTime();
    if (left % framesASecond == 0) app.TendInBackground();
  }
  app.SetInBackground(false);
  RunFrame();
}

void Driver::RequireRunning() const {
  if (HasQuit()) throw DriveError("the app has quit");
}

void Driver::AwaitServices() {
  RequireRunning();
  if (!WaitUntil(kLongestSceneChange, [this] { return controls::ServicesAreRunning(app); })) Fail("not started");
}

void Driver::Fail(const std::string& what) {
  // A wait also fails when the app quits, and then that is the reason to give. It comes before
  // anything is read from the screen.
  RequireRunning();
  std::vector<std::string> tappable;
  for (const Sight& sight : Look()) {
    if (sight.tap) tappable.push_back(sight.name);
  }
  throw DriveError(fmt::format("{}; at {:.2f} s in {}; tappable: {}; texts: {}", what, Time(), Scene(),
                               fmt::join(tappable, ", "), fmt::join(Texts(), " | ")));
}

}  // namespace orlimar
