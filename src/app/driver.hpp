#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "app/app.hpp"
#include "app/screen_reader.hpp"
#include "engine/host/frame_pacer.hpp"

namespace orlimar {

// A command that could not be carried out. Where it helps, the message says what was on screen.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path home;
  // Without one: 1, or with a server outside one drawn afresh, since each home there is another player's device.
  std::optional<std::uint64_t> seed;
  Random* random = nullptr;  // in place of the seeded source
  int width = 1280;
  int height = 720;
  // With a server outside, the clock runs at `speed` times real time.
  std::string server;
  double speed = 1;
  // The clock goes on from where the last run in this home stopped, this much later.
  double secondsAway = 0;
  // What the app is started with to open.
  std::optional<std::string> link;
  AudioOutput audio = AudioOutput::kSilent;
};

// The whole app without a window, on a virtual clock. Nothing is drawn or measured unless it is asked for.
class Driver {
 public:
  static constexpr double kFrameSeconds = 0.02;

  // Makes the services, and loads no scene yet. Throws StartError.
  explicit Driver(const DriverOptions& options);
  // Quits as the app does.
  ~Driver();

  // As the app starts, with its splash.
  void Start();
  // Straight to a scene, with the services running; returns once it is shown.
  void StartAt(const std::string& scene);

  void RunFrame();
  void Wait(double seconds);
  // False if the condition did not come to hold in that time.
  [[nodiscard]] bool WaitUntil(double seconds, const std::function<bool()>& condition);
  // Runs until Shows(text), or throws.
  void Until(double seconds, std::string_view text);
  // Runs until Tap(text) would work, then taps, or throws.
  void TapWhenReady(double seconds, std::string_view text);

  std::string Scene();
  // Whether the shown scene or a visible node has that name, or a visible text contains it.
  bool Shows(std::string_view text);
  bool CanTap(std::string_view text) { return Screen().TapPoint(text).has_value(); }
  std::vector<Sight> Look() { return Screen().Sights(); }
  std::vector<std::string> Texts() { return Screen().Texts(); }
  // The topmost visible node of that name, or null.
  Node* Find(std::string_view name) { return Screen().Find(name); }
  // These two throw if there is none.
  Node& Get(std::string_view name);
  std::string TextOf(std::string_view name) { return Get(name).ShownText().value_or(""); }
  void Shot(const std::filesystem::path& png);

  // A tap on something that no tap would reach throws.
  void Tap(std::string_view text);
  void Tap(const Node& node);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 point, float notches);
  void PressKey(Key key);
  void Type(const std::string& text);

  // Asks for the scene; Until(seconds, scene) waits for it.
  void Open(const std::string& scene);
  int Coins();
  int Xp();
  void SetCoins(int coins);
  void SetXp(int xp);
  void SetOnline(bool online);
  // The app spends that long in the background.
  void Pause(double seconds);

  double Time() const { return clock.Elapsed(); }
  int FaultCount() const { return app.stage.faults.Count(); }
  bool HasQuit() const { return app.stage.IsQuitRequested(); }
  bool FollowsRealTime() const { return !options.server.empty(); }

 private:
  // Making up for more would rush the app ahead of a server outside.
  static constexpr double kMostSecondsOwed = 1;

  ScreenReader Screen() { return ScreenReader(app.stage); }
  void PassTime();
  void RequireRunning() const;
  // Lets the splash pass.
  void AwaitServices();
  [[noreturn]] void Fail(const std::string& what);

  const DriverOptions options;
  Random seeded;
  SystemClock realTime;
  FramePacer pacer{realTime, kMostSecondsOwed};

 public:
  ManualClock clock;
  HeadlessDesktop desktop;
  App app;
};

}  // namespace orlimar
